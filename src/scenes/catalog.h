#pragma once

namespace vant {

/// Makes every scene of the game known to the world, and applies the settings that hold in all of them.
void registerGameScenes();

}  // namespace vant

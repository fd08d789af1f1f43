#pragma once

namespace vant {

/// The staff walk out into the sunrise while a clock over the door counts down to the next shift. Then the main menu.
void buildClosingScene();

}  // namespace vant

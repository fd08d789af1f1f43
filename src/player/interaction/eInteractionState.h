#pragma once

namespace vant {

/// Whether the player is playing, has a menu open, or is held by a cutscene or puzzle.
enum class eInteractionState { FREE, IN_MENU, SUSPENDED };

}  // namespace vant

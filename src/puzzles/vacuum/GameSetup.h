#pragma once

namespace vant {

/// The tuning of the catch mini-game at one difficulty.
struct GameSetup {
    float veloDown = 0;      ///< Seconds that an item takes along its path.
    float pointCapture = 0;  ///< Percentage points for a catch.
    float pointEscape = 0;   ///< Points lost for a miss.
};

}  // namespace vant

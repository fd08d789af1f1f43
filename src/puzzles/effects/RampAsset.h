#pragma once

#include <vector>

#include "platform/color.h"

namespace vant {

/// The recipe of a texture that holds a gradient.
struct RampAsset {
    std::vector<Color> gradient{colors::white, colors::white};  ///< Evenly spaced.
    int size = 16;                                              ///< Pixels.
    bool up = false;                                            ///< It runs from bottom to top, not left to right.
    bool overwriteExisting = true;
};

}  // namespace vant

#pragma once

#include "platform/shapes.h"

namespace vant {

constexpr int kTrinketCount = 24;

/// The ornament that is the terminal's easter item of that number, standing on its origin. Numbers that no easter egg
/// shows have an empty model.
Shapes trinketModel(int number);

}  // namespace vant

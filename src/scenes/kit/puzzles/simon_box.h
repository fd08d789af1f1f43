#pragma once

#include "platform/shapes.h"
#include "puzzles/hive/PuzzSimon.h"

namespace vant {

/// A box on a wall, at chest height, that raises a shutter in a doorway of that size. Its cover is named `name` +
/// "Start", and its buttons `name` + "Button0" to "Button3".
PuzzSimon& addSimonBox(const std::string& name, const Placement& at, const Placement& doorway, Vec2 doorwaySize);

}  // namespace vant

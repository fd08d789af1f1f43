#pragma once

#include "scenes/kit/doors/doors.h"

namespace vant {

constexpr float kLeafThickness = 0.05f;

/// From the hinge at its origin along +X.
void showLeaf(Object& leaf, DoorLook look, Vec2 size);
/// One half of a sliding door, from the middle of the doorway along +X.
Shapes slidingPanel(Vec2 size, uint32_t stripe);
/// Lines a doorway of that size.
Shapes doorFrame(Vec2 size, uint32_t color);
/// Lamps on both sides of a doorway, over it.
Shapes statusLamps(Vec2 size, uint32_t color);

}  // namespace vant

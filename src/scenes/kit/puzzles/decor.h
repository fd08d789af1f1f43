#pragma once

// Things that only move or shine.

#include "platform/color.h"
#include "platform/renderer/forward.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "puzzles/effects/HeadLookController.h"
#include "puzzles/effects/LightFlicker.h"
#include "puzzles/effects/OutlineVisible.h"
#include "puzzles/effects/RotateCamera.h"

namespace vant {

/// On a wall, looking along the forward axis and down. It sweeps `sweep` degrees to either side. `lamp` is the material
/// of its red light, for whoever switches that.
RotateCamera& addSecurityCamera(const Placement& at, float sweep = 40, MaterialPtr lamp = {});

LightFlicker& addFlickeringLight(Vec3 position, Color color, float range);

/// Outlines an object with a mesh while the player looks its way.
OutlineVisible& addOutline(Object& object);

/// Has a figure turn its chest and head towards where the player starts.
HeadLookController& addHeadLook(Object& figure, Object& chest, Object& head);

}  // namespace vant

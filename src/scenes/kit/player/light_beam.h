#pragma once

#include "platform/color.h"
#include "scenes/kit/player/player_kit.h"

namespace vant {

/// A cone of lit dust below a lamp, which the in-game menu's setting switches. Hide its root when the lamp goes out.
Object& addLightBeam(const PlayerKit& player, Vec3 lamp, float height, Color color = Color::hex(0xffe9c4));

}  // namespace vant

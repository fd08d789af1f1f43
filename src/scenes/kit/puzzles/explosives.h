#pragma once

// The makings of the final explosion. Each stands on `at`, and faces whoever uses it.

#include "platform/shapes.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "puzzles/christmas/BarrilExplosivo.h"
#include "puzzles/christmas/BreakForce.h"
#include "puzzles/christmas/PuzzExplode.h"
#include "scenes/kit/player/player_kit.h"

namespace vant {

/// "Barrel", which slows whoever carries it.
BarrilExplosivo& addBarrel(PuzzExplode& puzzle, const PlayerKit& player, const Placement& at);
/// "BarrelSpot", the outline of a barrel, which takes one.
TarnInteraccionActivar& addBarrelSpot(const Placement& at);
/// "Detonator", to be carried to a barrel.
Object& addDetonator(const Placement& at);

/// "Hammer".
Object& addHammer(const Placement& at);
/// "Node", 0.9 m wide, 0.8 m deep and 1.9 m high.
BreakForce& addNode(PuzzExplode& puzzle, const PlayerKit& player, const Placement& at);

}  // namespace vant

#pragma once

// The guard manager of the Hive, with its two spiders and the cubes that work on its guards.

#include <array>

#include "enemies/guards/GestorGuardias.h"
#include "enemies/spiders/RandomNavMeshMovement.h"
#include "platform/shapes.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

class InteractablePickupScript;

struct GuardManagerOptions {
    /// The guard whom a cube lures.
    Ref<NavMeshAgentController> guard;
    /// Three loops of plain objects for each spider, which starts on the first point of the first. They short-circuit
    /// when they come within 1.1 m of each other.
    std::array<Refs<Object>, 3> firstRoutes, secondRoutes;
    /// Hidden until the short circuit, unless there are no spiders. Either may be empty.
    Ref<Object> firstPass, secondPass;
};

/// Give its `arac1` the route panel as `PANEL`, which needs a box collider and an activatable.
GestorGuardias& addGuardManager(const LevelStage& stage, const GuardManagerOptions& options);

/// A cube that leaves the hand fast enough to fell a guard.
InteractablePickupScript& addGuardCube(GestorGuardias& manager, const Placement& at);

/// A marked plate on the floor or a desk: the guard comes to a cube that lands on it.
Object& addComputerSpot(const Placement& at, Vec2 size = Vec2(1.6f));

}  // namespace vant

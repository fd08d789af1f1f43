#pragma once

#include "platform/shapes.h"
#include "puzzles/machines/ControlAscensor.h"

namespace vant {

class GameGestor;

/// The opening that the level leaves in the wall on each floor.
constexpr Vec2 kElevatorDoorway{1.4f, 2.2f};
/// The empty space that it leaves behind each opening: width, height and depth. The cabin brings its own floor.
constexpr Vec3 kElevatorShaft{2.3f, 2.7f, 2.5f};

/// `upper` is the middle of the upper doorway, on the floor, facing out of the cabin. The lower doorway faces the same
/// way and may be anywhere. "CallUpper" and "CallLower" fetch the cabin, and "ElevatorButton" inside rides it. The
/// game's advert gateway is given the elevator.
ControlAscensor& addElevator(GameGestor& game, const Placement& upper, Vec3 lowerDoorway);

}  // namespace vant

#pragma once

// The two harmless members of the state machine's family.

#include "enemies/machine/MiniStateController.h"
#include "scenes/kit/enemies/hunter.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

/// A small creature that scurries its round from day 1 on, minds nobody, and starts to chatter after 25 s.
Hunter addSmallEnemy(const LevelStage& stage, const Placement& at, Refs<Object> round);

/// One of the director's robot vacuums, parked at `at` until GestorIA::ViveRoomba. It drives between the stops of its
/// round, made with addWayPoint, in any order and without a pause.
MiniStateController& addVacuumEnemy(const LevelStage& stage, const Placement& at, Refs<Object> round,
                                    float speed = 2.2f);

}  // namespace vant

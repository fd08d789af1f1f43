#pragma once

#include "enemies/bosses/JumpBoss.h"
#include "scenes/kit/enemies/hunter.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

struct OfficeBoss {
    Hunter hunter;
    JumpBoss& boss;
};

/// The boss of the Office, as the stage's boss. For his coffee break, give the director its `cafetera`, `sillaPosition`
/// and `trCafe`, and him his `PaseSeguridad` and `trigerCafe`, whose activation has to call Paso1Cafe.
OfficeBoss addOfficeBoss(const LevelStage& stage, const Placement& at, Refs<Object> round);

}  // namespace vant

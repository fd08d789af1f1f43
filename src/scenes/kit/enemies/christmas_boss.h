#pragma once

#include "enemies/bosses/JumpSanta.h"
#include "scenes/kit/enemies/hunter.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

struct ChristmasBoss {
    Hunter hunter;
    JumpSanta& boss;
    SantaAI& marker;
};

/// The boss of the Christmas level, as the stage's boss. `hammer` is the pickup, which stays hidden until his first
/// burning leaves it where he stood. Give `hunter.mind` its `lanzallamas`.
ChristmasBoss addChristmasBoss(const LevelStage& stage, const Placement& at, Refs<Object> round, Object& hammer);

}  // namespace vant

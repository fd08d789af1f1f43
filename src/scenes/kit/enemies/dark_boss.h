#pragma once

#include "enemies/bosses/Jumpscare.h"
#include "scenes/kit/enemies/hunter.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

struct DarkBoss {
    Hunter hunter;
    Jumpscare& boss;
};

/// The boss of the Hive, as the stage's boss. He crouches at `at`, dark and harmless, until GestorIA::ActivaDark wakes
/// him. `round` is also the director's `wpLv1` and `wpLv2` until the level sets others. A thrown doll stuns him.
DarkBoss addDarkBoss(const LevelStage& stage, const Placement& at, Refs<Object> round);

}  // namespace vant

#pragma once

#include "enemies/bosses/JumpLord.h"
#include "scenes/kit/enemies/hunter.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

struct Lord {
    Hunter hunter;
    JumpLord& lord;
};

/// The director's lord, hidden until GestorIA::ActivaLord. He walks his round in order from its first stop. At a stop
/// with an event he steps onto it, faces its way and busies himself, so give those a wait of about 3. For the
/// photographs, give the director its `mPanel`.
Lord addLord(const LevelStage& stage, Refs<Object> round);

}  // namespace vant

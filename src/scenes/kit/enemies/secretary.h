#pragma once

#include "enemies/bosses/JumpSecre.h"
#include "scenes/kit/enemies/hunter.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

struct Secretary {
    Hunter hunter;
    JumpSecre& secretary;
};

/// The director's secretary, typing on the chair at `seat` until GestorIA::ActivaSecre sends her to the director's
/// `impresora` or `hunter.mind.FinPoseMuevete()` starts her round. From then on she sprays whoever she catches.
Secretary addSecretary(const LevelStage& stage, const Placement& seat, Refs<Object> round);

/// The man whom she kisses, as the director's `mTriger`. He waits just beyond the stop, towards +Z, which is the way
/// that she faces for it. Make the stop with `addWayPoint(at, 1, GestorIA::kKissEvent)`.
Figure addSweetheart(const LevelStage& stage, const Object& kissStop, Character who = Character::Manager);

}  // namespace vant

#pragma once

#include "enemies/cyborg/CtrlRobot.h"
#include "scenes/kit/enemies/walker.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

class GestorHaldoracion;

struct Cyborg {
    Walker walker;
    CtrlRobot& robot;  ///< Bind its `defeated`.
};

/// The cyborg of the base, with the cutscene of its catch, which costs the player a day. It runs by itself while he is
/// within `territory` and no cutscene plays, and hurries while he is far off and not looking. `points` are plain
/// objects; it returns to the first after a catch. A thrown doll fells it, and the weapon defeats it.
Cyborg addCyborg(const LevelStage& stage, GestorHaldoracion& base, const Placement& at, Refs<Object> points,
                 const Bounds& territory);

}  // namespace vant

#pragma once

#include "platform/shapes.h"
#include "puzzles/christmas/Lanzallamas.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

/// "Flamethrower", lying on `at`. While the player holds it, the button "Flame" (left mouse button, right trigger) or
/// the key H lights it and puts it out, and a gauge shows its heat. It burns what is at the centre of the view.
Lanzallamas& addFlamethrower(const LevelStage& stage, const Placement& at);

}  // namespace vant

#pragma once

// The pieces that addPowerPuzzle puts together.

#include "scenes/kit/puzzles/power.h"

namespace vant {

void addCablePanels(GestorCables& cables, const PowerPlan& plan);
/// Adds its beam to the cables' `trigerCams`. Whoever walks into that is sent back to the start point.
RotateCamera& addWatchCamera(const LevelStage& stage, GestorCables& cables, const Placement& at);

}  // namespace vant

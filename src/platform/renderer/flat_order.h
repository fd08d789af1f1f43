#pragma once

#include "platform/renderer/flat_drawing.h"

namespace vant::rendering {

/// The drawing's sub-meshes in an order that gives the same picture in fewer calls: each moves back to the last one
/// with an equal brush, unless it overlaps something in between.
std::vector<int> orderOfRuns(const FlatDrawing& drawing);

}  // namespace vant::rendering

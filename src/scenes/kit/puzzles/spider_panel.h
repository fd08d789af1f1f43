#pragma once

#include "platform/shapes.h"
#include "puzzles/hive/PuzzleAracnido.h"

namespace vant {

/// The desk "SpiderPanel", 1.3 m wide and 0.6 m deep about `at`. Its screen has the buttons "PickSpider1",
/// "PickSpider2", "RouteA" to "RouteC" and "SpiderPanelClose", and maps the routes that `guards` has by then within the
/// square `pen`.
PuzzleAracnido& addSpiderPanel(const Placement& at, GestorGuardias& guards, const Bounds& pen);

}  // namespace vant

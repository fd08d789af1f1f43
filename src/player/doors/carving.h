#pragma once

#include "platform/navigation/nav_obstacle.h"

namespace vant {

/// Makes paths go round an open leaf, or through a shut one again. A door need not have an obstacle.
inline void setCarving(const Ref<NavObstacle>& obstacle, bool on) {
    if (!obstacle) return;
    obstacle->carving = on;
    obstacle->enabled = on;
}

}  // namespace vant

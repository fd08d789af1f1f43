/*
 * Lists the obstacle with the navigation system, which holds a bare pointer, while enabled.
 */
#include "platform/navigation/nav_obstacle.h"

#include "platform/navigation/internal/navigation_system.h"

namespace vant {

void NavObstacle::onEnable() { navigationSystem().add(*this); }

void NavObstacle::onDisable() { navigationSystem().remove(*this); }

}  // namespace vant

/*
 * Claims the shared Instance on waking, so that other code can reach it.
 */
#include "player/core/TarnEventSystem.h"

#include "common/singleton.h"

namespace vant {

void TarnEventSystem::onWake() { claimInstance(Instance, *this); }

}  // namespace vant

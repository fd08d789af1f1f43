#pragma once

#include "levels/cache.h"
#include "levels/plan.h"

namespace vant::levels {

/// Merges each room's faces into meshes, and bakes the light and the navigation mesh that the caches lack.
LevelData compileLevel(std::string name, const Plan& plan, const Cache& lightCache, const Cache& navigationCache);

}  // namespace vant::levels

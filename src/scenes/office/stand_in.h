#pragma once

#include "platform/cutscene.h"
#include "platform/shapes.h"

namespace vant {

struct Office;

/// He is not drawn while the script plays. Deactivating him would end his routines.
void keepOutOfShot(Cutscene& script, const Object& enemy);

/// A double of the boss that is there for that stretch of the script. The real one, who may be anywhere and in any
/// state, is not drawn in the whole of it, and nor is the secretary.
Object& addBossDouble(const Office& office, Cutscene& script, float from, float to, const Placement& at);

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

class InstanceADS;
class LeaderboardManager;
class TimeManager;

struct LongLivedManagers {
    Ref<InstanceADS> adverts;
    Ref<TimeManager> clock;
    Ref<LeaderboardManager> leaderboards;
};

/// The three managers that last for the whole run. Every scene carries them so that it can be started alone; in any
/// scene but the first, these copies remove themselves.
LongLivedManagers addLongLivedManagers();

}  // namespace vant

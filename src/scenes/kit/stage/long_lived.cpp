#include "scenes/kit/stage/long_lived.h"

#include "frontend/adverts/InstanceADS.h"
#include "frontend/rewards/TimeManager.h"
#include "frontend/store/LeaderboardManager.h"

namespace vant {

LongLivedManagers addLongLivedManagers() {
    const Wiring wiring;
    return {.adverts = createObject("Adverts").add<InstanceADS>(),
            .clock = createObject("ServerClock").add<TimeManager>(),
            .leaderboards = createObject("GameServices").add<LeaderboardManager>()};
}

}  // namespace vant

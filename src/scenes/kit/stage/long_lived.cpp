/*
 * Makes three objects with one manager each and returns them; the adverts manager comes first,
 * because the service screens are built for it before the other two are made.
 */
#include "scenes/kit/stage/long_lived.h"

#include "frontend/adverts/InstanceADS.h"
#include "frontend/rewards/TimeManager.h"
#include "frontend/store/LeaderboardManager.h"
#include "scenes/kit/services/service_screens.h"

namespace vant {

LongLivedManagers addLongLivedManagers() {
    const Wiring wiring;
    auto& adverts = createObject("Adverts").add<InstanceADS>();
    addServiceScreens(adverts);
    return {.adverts = adverts,
            .clock = createObject("ServerClock").add<TimeManager>(),
            .leaderboards = createObject("GameServices").add<LeaderboardManager>()};
}

}  // namespace vant

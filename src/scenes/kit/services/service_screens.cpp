/*
 * Builds the five service screens on one object that is kept across scenes, and looks for that
 * object's name to tell that they already exist.
 */
#include "scenes/kit/services/service_screens.h"

#include "scenes/kit/style/style.h"

namespace vant {

namespace {

constexpr char kName[] = "ServiceScreens";
constexpr int kSortingOrder = 1000;

}  // namespace

void addServiceScreens(InstanceADS& advertManager) {
    if (findObject(kName)) return;
    Object& screen = style::screen(kName, kSortingOrder);
    keepAcrossScenes(screen);
    addLeaderboardScreen(screen);
    addReviewPrompt(screen);
    addAgePanel(screen, advertManager);
    addAdvertCard(screen);
    addNotificationBanner(screen);
}

}  // namespace vant

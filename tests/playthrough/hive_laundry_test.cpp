// The vacuum ride, played as a new player plays it.

#include "flow/hints/CollectableSpawner.h"
#include "platform/level.h"
#include "platform/renderer/line_renderer.h"
#include "playthrough/hive_route.h"
#include "puzzles/vacuum/GestorMiniGame.h"

namespace vant {
namespace {

class HiveRide : public HiveRoute {
protected:
    void reachTheArcade() {
        begin(Controls::KeyboardAndMouse, 1);
        choose("Skip");
        meetTheParents();
    }

    static bool isRiding() { return findComponent<GestorMiniGame>()->cnImgRobot->isActive(); }
};

TEST_F(HiveRide, TheWayToTheCabinetLeavesTheFloorOnceHePlaysAndStaysOffThroughTheRide) {
    reachTheArcade();
    expectGuideLineTo("Hive/hint/arcade", placeOf("arcade"));
    const Ref<LineRenderer> line = findComponent<CollectableSpawner>()->Path;
    // From as far off as the cabinet can be used, which is further than the way waits for.
    const Marker& arcade = findComponent<Level>()->marker("arcade");
    walkTo(arcade.pointAt(kForward * 2.1f), 0.1f);
    face(placeOf("arcade") + kUp * 1.3f);
    ASSERT_TRUE(line->enabled);
    press(Verb::Use);
    playTheCatchGame();
    for (float ridden = 0; ridden < 10 && isRiding(); ridden += 0.5f) {
        walkTo(placeOf("bay.circle") + kBack * 2.0f);
        stepSeconds(0.5f);
        ASSERT_FALSE(line->enabled) << "after " << ridden << " s of the ride";
    }
}

}  // namespace
}  // namespace vant

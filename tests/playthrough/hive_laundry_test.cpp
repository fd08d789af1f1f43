// The vacuum ride, played as a new player plays it.

#include "flow/hints/CollectableSpawner.h"
#include "platform/level.h"
#include "platform/physics/queries.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/line_renderer.h"
#include "player/core/TarniPlayer.h"
#include "playthrough/hive_route.h"
#include "playthrough/player/controller.h"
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

/// Where the corners of the view's near plane lie behind a surface, as seen from the middle of his body.
std::string surfacesInTheView() {
    const Camera& camera = *mainCamera();
    const Vec3 middle = TarniPlayer::Instance->object().position() + kUp * 0.28f;
    std::string crossed;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 point = camera.viewportToWorld(Vec3(corner, camera.nearClip));
        if (const auto hit = castLine(middle, point, LayerMask::all(), Triggers::Ignore))
            crossed += hit->object().path();
    }
    return crossed;
}

TEST_F(HiveRide, DrivenHardIntoTheWashingMachinesHisViewStaysOutOfThem) {
    constexpr int kPushFrames = 60;
    reachTheArcade();
    winTheCatchGame();
    // Head on at a back, at an end of a row, slantwise, and along the aisle between the rows, turning as he pushes.
    const std::pair<Vec3, Vec3> runs[] = {{{20.35f, 0, 10.5f}, {20.35f, 0, 13}},  {{15.6f, 0, 12}, {17.5f, 0, 12}},
                                          {{15.6f, 0, 13.2f}, {17.2f, 0, 12.2f}}, {{21, 0, 14}, {20.2f, 0, 16}},
                                          {{21, 0, 14}, {19.6f, 0, 12}},          {{26.8f, 0, 12}, {25, 0, 12}}};
    for (const auto& [from, to] : runs) {
        walkTo(from, 0.15f);
        face(to + kUp * 0.7f);
        for (int frame = 0; frame < kPushFrames; ++frame) {
            controller().move({0, 1}, true);
            if (frame > kPushFrames / 2) controller().turn({frame % 20 < 10 ? 6.0f : -6.0f, 0});
            stepFrames();
            ASSERT_EQ(surfacesInTheView(), "") << "driving from " << from.x << ", " << from.z;
        }
        controller().move({0, 0}, false);
        stepFrames();
    }
}

}  // namespace
}  // namespace vant

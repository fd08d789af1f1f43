/*
 * Lets the boss roam the real office scene for four simulated minutes, checking in each frame that
 * he isn't inside a shut door and once a second that he has moved. The rooms he passes through are
 * collected to prove that he covers the level.
 */
#include <set>

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "platform/level.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "player/doors/Puerta.h"
#include "scenes/catalog.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {

namespace {

using OfficeRound = WorldTest;

TEST_F(OfficeRound, TheBossGetsAboutWithoutStickingOrPassingThroughShutDoors) {
    prefs::setInt(prefKeys::Rated, 1);
    registerGameScenes();
    loadScene(sceneNames::Escena);
    stepSeconds(2);
    hands::press(Key::Space);
    const Ref<StateController> boss = GestorIA::Instance->Boss;
    const Ref<Level> level = findComponent<Level>();
    ASSERT_TRUE(stepUntil([&] { return boss->aiActive; }));

    std::set<std::string> rooms;
    Vec3 last = boss->object().position();
    int secondsStill = 0;
    for (int second = 0; second < 240; ++second) {
        for (int frame = 0; frame < targetFrameRate(); ++frame) {
            stepFrames();
            // A tiny sphere one unit above his position finds a door only when his body is
            // practically inside it. A door that isn't active counts as shut.
            for (const Ref<Collider>& touched : overlapSphere(boss->object().position() + kUp, 0.05f)) {
                const Ref<Puerta> door = touched->object().get<Puerta>();
                ASSERT_FALSE(door && !door->isActive) << door->object().path();
            }
        }
        const Vec3 now = boss->object().position();
        // Counts seconds in a row with less than 0.1 units of movement. One real move resets it,
        // so short stops are allowed and five seconds are not.
        secondsStill = distance(now, last) < 0.1f ? secondsStill + 1 : 0;
        ASSERT_LT(secondsStill, 5) << "in " << level->roomAt(now + kUp);
        rooms.insert(level->roomAt(now + kUp));
        last = now;
    }
    // The set keeps a room once however often he returns to it.
    EXPECT_GE(rooms.size(), 7u);
}

}  // namespace

}  // namespace vant

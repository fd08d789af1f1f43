// The laundry as a new player meets it: the bays that he is sent to, and the vacuums that patrol between them.

#include "scenes/hive/hive.h"

#include "enemies/director/GestorIA.h"
#include "enemies/machine/MiniStateController.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/level.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/light.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "puzzles/vacuum/GestorMiniGame.h"
#include "support/test_screen.h"
#include "support/world_test.h"

namespace vant {
namespace {

struct Bay {
    const char* symbol;
    Color light;
};

constexpr Bay kBays[] = {
    {"rhombus", Color::hex(0xff9060)}, {"circle", Color::hex(0x70e0ff)}, {"diamond", Color::hex(0xd090ff)}};

class HiveLaundry : public WorldTest {
protected:
    static const Level& level() { return *findComponent<Level>(); }

    void startPlaying() {
        constexpr float kFadeFromBlackSeconds = 4;
        wire(buildHive);
        ASSERT_TRUE(stepUntil([] { return GameGestor::Instance->jugadas > 0 && CamController::instance->canLook; }));
        stepSeconds(kFadeFromBlackSeconds);
    }

    /// Wins the catch game and waits until the vacuum is his to drive.
    GestorMiniGame& startTheRide() {
        GestorMiniGame& game = *findComponent<GestorMiniGame>();
        game.ControlRobot();
        EXPECT_TRUE(stepUntil([&] { return game.cnImgRobot->isActive() && CamController::instance->canLook; }, 10));
        return game;
    }

    static void parkAt(Vec3 spot) {
        Object& vacuum = TarniPlayer::Instance->object();
        vacuum.setPosition({spot.x, vacuum.position().y, spot.z});
    }
};

/// Pixels of the picture within the rectangle that the points span on the screen, bright and of that colour's hue.
int pixelsOfHue(const Image& picture, const Camera& camera, std::initializer_list<Vec3> corners, Color hue) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vec3& corner : corners) {
        const Vec2 seen(camera.worldToScreen(corner));
        low = min(low, seen);
        high = max(high, seen);
    }
    low = max(low, Vec2(0));
    high = min(high, camera.pixelSize() - 1.0f);
    int count = 0;
    for (int y = int(low.y); y <= int(high.y); ++y) {
        for (int x = int(low.x); x <= int(high.x); ++x) {
            const Vec3 rgb = picture.pixel(x, y).rgb();
            const bool isBright = std::max({rgb.r, rgb.g, rgb.b}) > 0.6f;
            if (isBright && dot(normalize(rgb), normalize(hue.rgb())) > 0.98f) ++count;
        }
    }
    return count;
}

// The barriers across the doorways glow in the bays' colours too, but only up to the doorway's top and only while he is
// on foot; so it is the wall above each doorway that must show him where the bay is.
TEST_F(HiveLaundry, FromTheLaundrysDoorEachBayShowsItsColourAboveItsDoorway) {
    constexpr float kEyeHeight = 1.6f, kAboveTheDoor = 2.25f, kCeiling = 3;
    constexpr int kFewestPixels = 400;
    startPlaying();
    TestScreen screen;
    CamController::instance->enabled = false;
    Camera& camera = *mainCamera();
    const Marker& door = level().marker("door.laundry");
    // The marker faces into the games room, which wrote the door: he stands on the threshold, looking in.
    const Vec3 eye = door.position - door.forward() * 0.4f + kUp * kEyeHeight;
    for (const Bay& bay : kBays) {
        const Marker& doorway = level().marker(std::string("bay.") + bay.symbol);
        camera.object().setPosition(eye);
        camera.object().setRotation(lookRotation(doorway.position + kUp * kAboveTheDoor - eye));
        stepFrames();
        const Vec3 side = doorway.rotation * kRight * doorway.size.x;
        const Vec3 low = doorway.position + kUp * kAboveTheDoor, high = doorway.position + kUp * kCeiling;
        EXPECT_GE(pixelsOfHue(screen.capture(), camera, {low - side, low + side, high - side, high + side}, bay.light),
                  kFewestPixels)
            << bay.symbol;
    }
}

TEST_F(HiveLaundry, AVacuumThatWaitsAtABayIsNeverStruckFromTheSide) {
    // Longer than the longest round of the others there and back.
    constexpr float kWaitSeconds = 14;
    startPlaying();
    GestorMiniGame& game = startTheRide();
    for (const Bay& bay : kBays) {
        const Marker& doorway = level().marker(std::string("bay.") + bay.symbol);
        for (const float outOfTheDoorway : {0.0f, 0.5f, 1.0f}) {
            parkAt(doorway.position + doorway.forward() * outOfTheDoorway);
            stepSeconds(kWaitSeconds);
            ASSERT_EQ(game.vidas, GestorMiniGame::kLives)
                << outOfTheDoorway << " m out of the " << bay.symbol << " bay";
        }
    }
}

TEST_F(HiveLaundry, TheOtherVacuumsAreLitAndSoundAWhineOfTheirOwnWhileTheyDrive) {
    startPlaying();
    const Refs<MiniStateController>& others = GestorIA::Instance->Roomba;
    ASSERT_EQ(others.size(), 3);
    const auto isLit = [](const MiniStateController& other) {
        const Ref<Object> beacon = other.object().findChild("Beacon");
        return beacon && beacon->getInChildren<Light>()->enabled;
    };
    for (const Ref<MiniStateController>& other : others) EXPECT_FALSE(isLit(*other)) << "parked";

    GestorMiniGame& game = startTheRide();
    stepSeconds(1);
    const AudioClip ownMotor = game.cnImgRobot->get<AudioSource>()->clip;
    for (const Ref<MiniStateController>& other : others) {
        EXPECT_TRUE(isLit(*other));
        const Ref<AmbientSound> whine = other->object().get<AmbientSound>();
        EXPECT_TRUE(whine->enabled);
        EXPECT_NE(whine->group, ownMotor.name) << "it would be lost in the hum of his own motor";
        EXPECT_TRUE(soundExists(whine->group));
    }
    EXPECT_TRUE(audio::isPlaying(others.front()->object().get<AmbientSound>()->group));

    game.FinControlRomba();
    stepSeconds(2);
    for (const Ref<MiniStateController>& other : others) {
        EXPECT_FALSE(isLit(*other) || other->object().get<AmbientSound>()->enabled) << "parked again";
    }
}

}  // namespace
}  // namespace vant

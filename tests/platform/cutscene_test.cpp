/*
 * Plays short cutscenes in a stepped world and checks what they do to the camera, signals, actors
 * and sounds, both while they run and once they end or are stopped. A test builds a cutscene from
 * timed entries, gives it to the player, calls play and steps the world to the moments of
 * interest. The fixture's camera starts at (0, 2, 0), which is the place it has to return to when
 * a cutscene or the rig lets go of it.
 */
#include "platform/cutscene.h"

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/renderer/camera.h"
#include "support/world_test.h"

namespace vant {
namespace {

using testing::ElementsAre;

class CutsceneTest : public WorldTest {
protected:
    Object& eye = createObject("Eye", {0, 2, 0});
    Camera& lens = eye.add<Camera>();
    CameraRig& rig = eye.add<CameraRig>();
    CutscenePlayer& player = createObject("Cutscene").add<CutscenePlayer>();
    Object& actor = createObject("Actor");
    std::vector<int> signals;

    // The callbacks share one list, so the order of the numbers in it is the order in which they
    // were called.
    auto note(int number) {
        return [this, number] { signals.push_back(number); };
    }
};

TEST_F(CutsceneTest, ShotsMoveTheCameraAndGiveItBackAtTheEnd) {
    player.cutscene = Cutscene(4)
                          .shot(0, {.from = {0, 0, -4}, .to = {0, 0, -2}, .lookAt = actor, .zoomTo = 30, .shake = 0})
                          .shot(2, {.from = {actor, {3, 0, 0}}, .lookAt = actor, .shake = 0});
    ASSERT_THAT(player.trackNames(), ElementsAre(Cutscene::kCameraTrack));
    player.bind(Cutscene::kCameraTrack, rig);
    player.play();
    // Halfway through the first shot, which lasts 2 s until the next begins: z is midway between
    // -4 and -2. Shake is off so that positions can be foretold.
    stepSeconds(1);
    EXPECT_THAT(eye.position(), IsNear(Vec3(0, 0, -3), 0.01f));
    EXPECT_NEAR(lens.fieldOfView, 40, 0.1f);
    stepSeconds(1);
    EXPECT_THAT(eye.position(), IsNear(Vec3(3, 0, 0), 0.01f));
    EXPECT_THAT(eye.forward(), IsNear(kLeft, 0.01f));

    stepSeconds(2);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(eye.position(), Vec3(0, 2, 0));
    EXPECT_EQ(lens.fieldOfView, 60);
}

TEST_F(CutsceneTest, AHeldShotLastsUntilStoppedAndWhatTheGameDidToTheCameraStays) {
    // The camera track is left unbound here, and the shot still has to reach the rig's camera.
    player.cutscene = Cutscene(1).shot(0, {.from = {9, 9, 9}}).holdLastShot();
    player.play();
    stepSeconds(3);
    EXPECT_THAT(eye.position(), IsNear(Vec3(9), 0.01f));
    // Moved while the shot is held, the camera now has a place given by the game, and stopping
    // must not put it back at (0, 2, 0).
    eye.setPosition({1, 1, 1});
    player.stop();
    stepFrames();
    EXPECT_EQ(eye.position(), Vec3(1));
}

TEST_F(CutsceneTest, EachSignalFiresOnceAndInOrderAtAnySpeed) {
    // Added out of order on purpose. The two signals at 1 s have to fire in the order they were
    // added, and the one at 2 s falls on the very end.
    player.cutscene = Cutscene(2).signal(2, note(4)).signal(1, note(2)).signal(1, note(3)).signal(0, note(1));
    player.finished.add(note(5));
    // At speed 1000 the whole cutscene lasts 0.002 s, so all the signals fall within one frame and
    // none may be skipped.
    for (float speed : {1.0f, 4.0f, 1000.0f}) {
        signals.clear();
        player.speed = speed;
        player.play();
        EXPECT_NEAR(secondsUntil([&] { return !player.isPlaying(); }), 2 / speed, 0.02f);
        stepSeconds(1);
        EXPECT_THAT(signals, ElementsAre(1, 2, 3, 4, 5));
    }
}

TEST_F(CutsceneTest, ASignalThatStopsTheCutsceneCancelsTheRestAndHidesWhatWasShown) {
    // Both signals are due at 1 s; once the first has stopped the player, the second must not
    // fire, and neither must finished.
    player.cutscene = Cutscene().showDuring(0, 5, actor).signal(1, player, &CutscenePlayer::stop).signal(1, note(1));
    player.finished.add(note(2));
    actor.setActive(false);
    player.play();
    stepSeconds(0.5f);
    EXPECT_TRUE(actor.isActive());
    stepSeconds(0.6f);
    EXPECT_FALSE(actor.isActive());
    stepSeconds(6);
    EXPECT_THAT(signals, ElementsAre());
}

TEST_F(CutsceneTest, AnActorWalksFacingItsWayAndAMissingOneSpoilsNothingElse) {
    auto& animator = actor.add<Animator>();
    animator.addState("idle");
    animator.addState("walk");
    // Hiding nothing at 0.5 s has to be reported as an error, while the walk that is under way
    // carries on to its end.
    player.cutscene = Cutscene().hide(0.5f, nullptr).walk(0, 2, actor, {{4, 0, 0}});
    player.play();
    stepSeconds(1);
    EXPECT_THAT(actor.position(), IsNear(Vec3(2, 0, 0), 0.01f));
    EXPECT_THAT(actor.forward(), IsNear(kRight, 0.01f));
    EXPECT_TRUE(animator.isIn("walk"));
    stepSeconds(1);
    EXPECT_EQ(actor.position(), Vec3(4, 0, 0));
    EXPECT_TRUE(animator.isIn("idle"));
    expectError("empty reference");
}

TEST_F(CutsceneTest, TheRigBlendsToTheHighestPriorityAndTremblesByTheNoise) {
    createObject("Wide", {0, 0, 0}).add<VirtualCamera>().priority = 1;
    auto& close = createObject("Close", {10, 0, 0}).add<VirtualCamera>();
    stepFrames();
    EXPECT_EQ(eye.position(), Vec3(0));

    close.priority = 2;
    // Halfway through the blend from x = 0 to x = 10.
    stepSeconds(rig.blendSeconds / 2);
    EXPECT_NEAR(eye.position().x, 5, 0.1f);
    stepSeconds(1);
    EXPECT_EQ(rig.activeCamera().get(), &close);
    EXPECT_EQ(eye.forward(), kForward);

    close.object().add<CameraNoise>().amplitudeGain = 4;
    EXPECT_TRUE(stepUntil([&] { return angleBetween(eye.forward(), kForward) > 2; }, 2));
    // The camera has to be given back at once, as no frame is stepped before the check.
    rig.enabled = false;
    EXPECT_EQ(eye.position(), Vec3(0, 2, 0));
}

TEST_F(CutsceneTest, ItsSoundsFadeWhenItIsCutShortAndRingOnAfterItsEnd) {
    player.cutscene = Cutscene(1).sound(0, "MachineWork").sound(0, "PowerDown", actor).sound(0.9f, "ElevatorRide");
    // Started by the game and not by the cutscene, which is stopped before its own cue for this
    // sound at 0.9 s. Stopping must therefore leave it playing.
    audio::play("ElevatorRide");
    player.play();
    stepSeconds(0.5f);
    player.stop();
    stepSeconds(0.5f);
    EXPECT_FALSE(audio::isPlaying("MachineWork") || audio::isPlaying("PowerDown"));
    EXPECT_TRUE(audio::isPlaying("ElevatorRide"));

    player.play();
    stepSeconds(1.1f);
    // The cutscene ended by itself at 1 s, so this stop comes too late to fade anything.
    player.stop();
    stepSeconds(1);
    EXPECT_TRUE(audio::isPlaying("MachineWork") && audio::isPlaying("PowerDown"));
}

}  // namespace
}  // namespace vant

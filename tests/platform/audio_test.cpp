/*
 * Measures what the game would send to the speakers and checks how sounds and music behave over
 * time. Tests that need the samples call openLoopback() first and read the mix frame by frame. The
 * others run without any output, where sounds still have to start, last and stop as usual. The
 * listener sits on ears, at the origin unless a test turns it.
 */
#include "platform/audio.h"

#include "platform/scene_loading.h"
#include "support/world_test.h"

namespace vant {
namespace {

class Audio : public WorldTest {
protected:
    // left and right are sums of squared samples, so they stand for energy and grow with the time
    // listened; peak is the largest single sample.
    struct Heard {
        float left = 0, right = 0, peak = 0;
    };

    Audio() { ears.add<AudioListener>(); }

    /// Plays that long and measures the real mix.
    Heard listen(float duration = 0.5f) {
        Heard heard;
        for (float played = 0; played < duration; played += unscaledFrameTime()) {
            // A frame is stepped before its share of the mix is read, so changes to sources reach
            // the samples.
            stepFrames();
            const std::vector<float> mix = recordMix(unscaledFrameTime());
            // The samples alternate, left at even and right at odd places.
            for (size_t i = 0; i < mix.size(); ++i) {
                (i % 2 ? heard.right : heard.left) += mix[i] * mix[i];
                heard.peak = std::max(heard.peak, std::abs(mix[i]));
            }
        }
        return heard;
    }
    // The first tenth of a second is thrown away, so that a jump in position or volume has settled
    // before it is measured.
    Heard listenOnceSettled() { return listen(0.1f), listen(); }

    Object& ears = createObject("ears");
};

TEST_F(Audio, ASourceIsHeardFromItsSideAndFadesWithDistanceAndVolume) {
    ASSERT_TRUE(openLoopback());
    AudioSource& motor = createObject("motor", {-3, 0, 0}).add<AudioSource>();
    motor.clip = "VacuumMotor";
    motor.loop = true;
    motor.play();
    const Heard onTheLeft = listenOnceSettled();
    // Four times the energy is twice the loudness in amplitude.
    EXPECT_GT(onTheLeft.left, 4 * onTheLeft.right);

    ears.setAngles({0, 180, 0});
    const Heard turnedRound = listenOnceSettled();
    EXPECT_GT(turnedRound.right, 4 * turnedRound.left);

    motor.object().setPosition({-12, 0, 0});
    EXPECT_LT(listenOnceSettled().right, turnedRound.right / 8);
    motor.object().setPosition({-motor.maxDistance, 0, 0});
    EXPECT_LT(listenOnceSettled().peak, 1e-4);

    // The source is still at its greatest distance, where it was silent. Without spatial blending
    // neither that nor its side matters any more.
    motor.spatialBlend = 0;
    const Heard everywhere = listenOnceSettled();
    EXPECT_GT(everywhere.left, 0.1);
    EXPECT_NEAR(everywhere.left / everywhere.right, 1, 0.05);
    audio::setListenerVolume(0);
    EXPECT_LT(listenOnceSettled().peak, 1e-4);
}

TEST_F(Audio, APileOfLoudSoundsDoesNotClip) {
    ASSERT_TRUE(openLoopback());
    for (int i = 0; i < 8; ++i) {
        for (const char* group : {"Explosion", "BossCatch", "GolpeLord"}) audio::play(group);
    }
    // 24 sounds at once have to stay within full scale, and the lower bound keeps a silent mix
    // from passing.
    EXPECT_THAT(listen(1).peak, testing::AllOf(testing::Gt(0.5), testing::Le(1)));
}

TEST_F(Audio, WithoutSpeakersSoundsStillLastTheirLength) {
    AudioSource& source = ears.add<AudioSource>();
    source.pitch = 2;
    source.playOnce("DoorClose");
    // Twice the pitch plays the clip in half its length, and this holds with no device to consume
    // the samples.
    EXPECT_NEAR(secondsUntil([&] { return !source.isPlaying(); }), AudioClip("DoorClose").length() / 2, 0.02);

    Object& car = createObject("car");
    audio::play("Lanzallamas");
    audio::playAt("carRun", car);
    stepSeconds(10);
    EXPECT_TRUE(audio::isPlaying("Lanzallamas") && audio::isPlaying("carRun"));
    audio::stop("Lanzallamas");
    // A sound played at an object ends with it; the frames after this let the removal take effect.
    destroy(car);
    stepFrames(2);
    EXPECT_FALSE(audio::isPlaying("Lanzallamas") || audio::isPlaying("carRun"));

    audio::play("NoSuchGroup");
    expectError("no sound named 'NoSuchGroup'");
}

TEST_F(Audio, ThePlaylistCrossFadesBetweenItsClipsAndEndsWithTheScene) {
    music::setPlaylist({"level", {{"calm", "MusicOffice"}, {"also calm", "MusicOffice"}, {"chase", "MusicChase"}}});
    music::startPlaylist("level");
    // Both entries name the same clip, so moving between them must not start it again: one play
    // after a whole minute.
    music::triggerClip("also calm");
    stepSeconds(60);
    EXPECT_EQ(audio::timesPlayed("MusicOffice"), 1);

    music::triggerClip("chase");
    stepSeconds(0.5f);
    // Half a second into the cross-fade the old clip still sounds; two seconds later it has
    // stopped.
    EXPECT_TRUE(audio::isPlaying("MusicOffice"));
    // An unknown name is reported and leaves the running change to "chase" alone.
    music::triggerClip("waltz");
    expectError("no clip named 'waltz'");
    stepSeconds(2);
    EXPECT_FALSE(audio::isPlaying("MusicOffice"));
    EXPECT_EQ(music::currentClip(), "chase");

    registerScene({"next", [] {}});
    loadScene("next");
    stepFrames();
    EXPECT_FALSE(audio::isPlaying("MusicChase"));
}

}  // namespace
}  // namespace vant

/*
 * Checks how often an alert is really played and which music is current after each change.
 * SoundManager is added before the soundtrack is set, and the first frames run only after both.
 */
#include "flow/sound/SoundManager.h"
#include "platform/audio.h"
#include "scenes/kit/sound/playlists.h"
#include "support/world_test.h"

namespace vant {

namespace {

class LevelSound : public WorldTest {
protected:
    LevelSound() {
        setSoundtrack(Soundtrack::Office);
        stepFrames();
    }

    SoundManager& sound = createObject("Sound").add<SoundManager>();
};

TEST_F(LevelSound, AlertsAreDroppedForNineSeconds) {
    // The calls fall at 0, 8.8 and 9.1 s. The dropped one at 8.8 s must not restart the nine
    // seconds, or the third would be dropped too.
    for (const auto& [wait, alerts] : {std::pair(0.0f, 1), std::pair(8.8f, 1), std::pair(0.3f, 2)}) {
        stepSeconds(wait);
        sound.ScreamVisto("BossAlert");
        EXPECT_EQ(audio::timesPlayed("BossAlert"), alerts);
    }
}

TEST_F(LevelSound, AChaseEndsInTheGameplayMusicOnlyIfThatIsOn) {
    for (const bool musicOn : {true, false}) {
        sound.PlayJugando(musicOn);
        stepFrames(2);
        sound.CambioAudio(true);
        EXPECT_EQ(music::currentClip(), "Chase");
        sound.PlayCinematicMusic();
        // A chase that starts during the cinematic music must leave it playing.
        sound.CambioAudio(true);
        EXPECT_EQ(music::currentClip(), "CineMaticBSO");
        sound.CambioAudio(false);
        EXPECT_EQ(music::currentClip(), musicOn ? "Jugando" : "");
    }
}

}  // namespace

}  // namespace vant

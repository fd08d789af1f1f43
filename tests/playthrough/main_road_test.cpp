/*
 * Plays the game's main course on each device: three days lost to the boss, the end of the game,
 * and a second game begun from the menu. The boss's place at the start of the first day and the
 * player's own are kept, to compare with later days and with the second game. That second game
 * must carry over nothing from the first, neither the used continue, the game-over flag nor a
 * changed time scale.
 */
#include "common/scene_names.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/scene_loading.h"
#include "player/core/TarniPlayer.h"
#include "playthrough/player/playthrough.h"
#include "support/player_input.h"

namespace vant {
namespace {

class MainRoad : public Playthrough, public testing::WithParamInterface<Controls> {
protected:
    static Object& boss() { return GestorIA::Instance->Boss->object(); }

    // Looks for the translated word and the number together, such as the word for day followed by
    // 2, so yesterday's text cannot pass for today's.
    void waitForDay(int day) {
        const std::string text = fmt::format("{} {}", translate("BDayText"), day);
        waitUntil(text, [&] { return bool(hands::findShownText(text)); });
        snapshot("day");
        waitForControl();
        EXPECT_EQ(TarniPlayer::Instance->object().tag, tags::Player);
    }

    /// Keeps stepping into his way until he has seen, chased and caught the player.
    void getCaught() {
        // The count of plays runs on through the whole test, so a new chase shows only against the
        // count from before.
        const int chases = audio::timesPlayed("MusicChase");
        const auto isChased = [&] { return audio::timesPlayed("MusicChase") > chases; };
        try {
            // He steps four units in front of the boss and turns to him, then gives him up to a
            // second and a half to begin the chase.
            for (int attempt = 0; attempt < 40 && !isChased(); ++attempt) {
                walkTo(boss().position() + boss().forward() * 4.0f, 2.5f);
                face(boss().position() + kUp * 1.6f);
                (void)stepUntil(isChased, 1.5f);
            }
            snapshot("chased");
        } catch (const Caught&) {
        }
        // The catch may come during the walk, as an exception, or only after the chase has begun.
        // The flag covers both.
        waitUntil("the catch", [] { return GameGestor::Instance->enemigoSucces; });
        EXPECT_TRUE(isChased());
        stepSeconds(0.8f);
        snapshot("caught");
    }
};

TEST_P(MainRoad, ThreeCatchesEndTheGameAndTheNextOneStartsClean) {
    launch(GetParam());
    snapshot("menu");
    startChallenge();
    waitForDay(1);
    const Vec3 start = feet();

    const Vec3 bossAtFirst = boss().position();
    waitUntil("the boss to walk his round", [&] { return distance(boss().position(), bossAtFirst) > 3; });
    // Two catches lead to days 2 and 3, and the third, below, ends the game.
    for (int nextDay : {2, 3}) {
        getCaught();
        waitForDay(nextDay);
        EXPECT_THAT(feet(), IsNear(start, 0.2f));
    }
    getCaught();
    waitForText("Santa/loser");
    stepSeconds(6);
    dealWithInterruption();
    EXPECT_FALSE(hasControl());
    snapshot("continue");
    choose("GiveUp");
    waitForText("Santa/endingloser");
    stepSeconds(3);
    snapshot("death");
    choose("BackToMenu", 60);
    waitForScene(sceneNames::MainMenu);

    // This time the intro plays to its end.
    startOffice(0);
    stepSeconds(5);
    snapshot("intro");
    EXPECT_EQ(findComponent<GesTimeLine>()->tipoCine, cutsceneCodes::Intro) << "only the challenge skips it";
    waitForDay(1);
    EXPECT_FALSE(GameGestor::Instance->usadoContinue || GameGestor::Instance->gameOver);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_THAT(feet(), IsNear(start, 0.2f));
    walkTo(bossAtFirst, 2);
}

// An empty prefix is allowed and leaves the suite's name as plain MainRoad.
INSTANTIATE_TEST_SUITE_P(, MainRoad, testing::Values(Controls::KeyboardAndMouse, Controls::Gamepad, Controls::Touch));

}  // namespace
}  // namespace vant

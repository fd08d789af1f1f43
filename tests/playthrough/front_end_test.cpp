/*
 * Drives the game through its menus and adverts with each kind of controls and checks what the
 * player is offered and what is kept. The tests share a few helpers that start a day, get the
 * player caught and watch or break off a video. Several tests launch the game again midway, so
 * that what they then read must have come from the saved preferences. The adverts are checked both
 * for turning up when due and for staying away when not.
 */
#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/loading/CountdownTimer.h"
#include "platform/adverts.h"
#include "platform/navigation.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/ui.h"
#include "playthrough/player/playthrough.h"

namespace vant {
namespace {

using namespace std::chrono_literals;

class FrontEnd : public Playthrough {
protected:
    static GameGestor& game() { return *GameGestor::Instance; }
    static bool showsAdvert() { return adverts().card().has_value(); }

    void beginOffice(int difficulty) {
        startOffice(difficulty);
        choose("Skip");
        waitForControl();
    }

    /// Walks up to the boss whenever there is a way to him.
    void getCaught() {
        // Two hundred rounds, each with at least a second's wait, bound the hunt, so a boss who
        // cannot be reached fails the assertion below and does not hang the test.
        constexpr int kMostApproaches = 200;
        waitForControl();
        try {
            for (int approach = 0; approach < kMostApproaches && !game().enemigoSucces; ++approach) {
                const Vec3 boss = GestorIA::Instance->Boss->object().position();
                // With only a partial path he waits out the second and asks again, as the boss may
                // have moved to where a way leads.
                if (findPath(feet(), boss).status == PathStatus::Complete) walkTo(boss, 1);
                stepSeconds(1);
            }
        } catch (const Caught&) {
        }
        ASSERT_TRUE(game().enemigoSucces);
    }

    void watchVideo(const char* offer) {
        choose(offer);
        waitUntil("the video", showsAdvert, 1);
        dealWithInterruption();
    }

    void abandonVideo(const char* offer) {
        choose(offer);
        // Stops one second short of the full length, so closing the advert must not earn the
        // reward.
        stepSeconds(AdvertService::kRewardedSeconds - 1);
        choose("CloseAdvert");
        stepSeconds(2);
    }
};

TEST_F(FrontEnd, ANewGameStartsAtTheChosenDifficultyWithEachDevice) {
    int difficulty = 0;
    for (Controls controls : {Controls::KeyboardAndMouse, Controls::Gamepad, Controls::Touch}) {
        launch(controls);
        // Counts up along with the devices: keyboard gets 1, gamepad 2 and touch 3.
        startOffice(++difficulty);
        EXPECT_EQ(game().facil, difficulty);
    }
}

TEST_F(FrontEnd, TwoVideosUnlockTheLordMissionForGood) {
    launch(Controls::Touch);
    choose("Missions");
    abandonVideo("LordOffer");
    // The abandoned video has left the count at 3; the first one watched to the end brings it to
    // 2.
    waitForText("X 3", 1);
    watchVideo("LordOffer");
    waitForText("X 2", 1);
    EXPECT_FALSE(canChoose("LordMission"));
    watchVideo("LordOffer");
    EXPECT_TRUE(canChoose("LordMission"));

    // A fresh launch on another device shows that the unlocking was saved.
    launch(Controls::Gamepad);
    choose("Missions");
    choose("LordMission");
    waitForScene(sceneNames::Escena);
    EXPECT_EQ(prefs::getInt(prefKeys::loadMision1), 2);
}

TEST_F(FrontEnd, AForcedAdvertFollowsADeathAndNoneFollowsWithinTwoMinutes) {
    launch();
    beginOffice(2);
    getCaught();
    waitUntil("the forced advert", showsAdvert, 20);
    EXPECT_EQ(adverts().card()->kind, AdvertKind::Interstitial);
    EXPECT_EQ(timeScale(), 0);
    const float firstAdvert = gameTime();
    snapshot("forced");

    getCaught();
    EXPECT_FALSE(stepUntil(showsAdvert, 15));
    EXPECT_EQ(game().jugadas, 3);
    // Keeps the missing advert meaningful: past 120 seconds its absence would say nothing about
    // the pause between adverts.
    EXPECT_LT(gameTime() - firstAdvert, 120);
}

TEST_F(FrontEnd, AVideoBuysTheOneContinueAndClosingItEarlyDoesNot) {
    launch(Controls::Gamepad);
    beginOffice(2);
    for (int day = 1; day <= 3; ++day) getCaught();
    waitUntil("the continue window", [&] { return canChoose("Continue"); });
    // A forced advert may be due meanwhile, and must leave the window as it is.
    stepSeconds(12);
    EXPECT_FALSE(hasControl());

    abandonVideo("Continue");
    EXPECT_FALSE(hasControl());
    watchVideo("Continue");
    EXPECT_FALSE(canChoose("Continue"));

    getCaught();
    // Waits for either button, so a second continue wrongly offered ends the wait too, and the
    // game over check then judges it.
    waitUntil("the end buttons", [&] { return canChoose("BackToMenu") || canChoose("Continue"); });
    EXPECT_TRUE(game().gameOver);
    choose("BackToMenu");
    waitForScene(sceneNames::MainMenu);
}

TEST_F(FrontEnd, AllSevenRewardsAreClaimedOverTheDaysAndStayOwned) {
    launch();
    for (int reward = 0; const std::chrono::hours wait : {1h, 2h, 4h, 12h, 12h, 12h, 12h}) {
        SCOPED_TRACE(reward);
        const std::string button = fmt::format("Reward{}", reward);
        // One minute too early: the claim below must leave the counter unchanged, and the 61
        // seconds allowed afterwards cover the rest.
        setWallClock(wallClock() + wait - 1min);
        launch(Controls::Gamepad);
        choose("Rewards");
        choose(button);
        EXPECT_EQ(prefs::getInt(prefKeys::DiaCogido), reward);

        waitForText("Reward available!", 61);
        choose(button);
        // This increment is what moves the loop on, as its header has none.
        EXPECT_EQ(prefs::getInt(prefKeys::DiaCogido), ++reward);
    }

    launch();
    for (int reward = 0; reward < 7; ++reward) EXPECT_EQ(prefs::getInt(prefKeys::dailyReward(reward)), 3);
    beginOffice(2);
    getCaught();
    // Twenty seconds is the time in which the forced advert is awaited after a first death
    // elsewhere, so here the owned rewards keep it away.
    EXPECT_FALSE(stepUntil(showsAdvert, 20));
}

TEST_F(FrontEnd, TheClosingSceneCountsDownAndLeadsBackToTheMenu) {
    launch();
    choose("Epilogue");
    waitForScene(sceneNames::EscenaFinal);
    const Ref<Text3D> digits = findComponent<CountdownTimer>()->tmpText;
    std::vector<std::string> shown;
    waitUntil(
        "the scene's end",
        [&] {
            // Noted only when the text changes, so each number is listed once however many frames
            // it stands. The reference turns empty when the scene goes, which ends the wait.
            if (digits && (shown.empty() || shown.back() != digits->text)) shown.push_back(digits->text);
            return !digits;
        },
        12);
    EXPECT_THAT(shown, testing::ElementsAre("10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"));
    EXPECT_EQ(currentSceneName(), sceneNames::MainMenu);
    choose("Settings");
}

}  // namespace
}  // namespace vant

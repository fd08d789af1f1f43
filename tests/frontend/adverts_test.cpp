/*
 * Runs the advert manager through menu and level scenes, and checks what stops the game's time,
 * what starts it again and when a reward is given. A card in adverts() means that an advert is on
 * screen, and sitThroughAdvert() waits for one to appear and then to go. The stage is rebuilt with
 * every level, while the adverts and their waiting time carry on, so a video can end in another
 * scene than the one it began in.
 */
#include "platform/adverts.h"
#include "flow/game/GameGestor.h"
#include "frontend/adverts/AdsGestion.h"
#include "frontend/adverts/InstanceADS.h"
#include "frontend/front_end_test.h"
#include "player/core/Salud.h"
#include "scenes/kit/puzzles/elevator.h"
#include "scenes/kit/stage/hints.h"

namespace vant {
namespace {

class Adverts : public FrontEndTest {
protected:
    static InstanceADS& manager() { return *InstanceADS::Instance; }
    // Call it with no card open, since one left from before would count as forced. When it returns
    // true, the advert is still showing and time stands still.
    bool forcesAnAdvert() {
        manager().MostrarAdForzado();
        stepFrames(2);
        return adverts().card().has_value();
    }
};

TEST_F(Adverts, AVideoPausesEitherLevelAndItsRewardComesOnlyAtItsEnd) {
    // The reward speeds up the elevator, so each level needs one. The builder calls this after
    // `stage` is set.
    furnish = [&] { addElevator(*stage.game, {10, 0, 0}, {10, -6, 0}); };
    for (const char* level : {sceneNames::Escena, sceneNames::Christmas}) {
        SCOPED_TRACE(level);
        open();
        EXPECT_FALSE(manager().enGamePlay);
        playLevel(level);
        // Read before any reward, which changes the value itself.
        const float usualSpeed = stage.adverts->ctrlElevator->velocidad;

        stage.adverts->PowerElevator();
        // Stops one second short of the end, while the countdown still shows, so closing the video
        // now must forfeit the reward but still let time run on.
        stepSeconds(AdvertService::kRewardedSeconds - 1);
        EXPECT_EQ(timeScale(), 0);
        EXPECT_TRUE(hands::findShownText("Reward in"));
        click("CloseAdvert");
        stepFrames(3);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(stage.player.health->activadoSpeed);

        stage.adverts->PowerElevator();
        sitThroughAdvert();
        EXPECT_EQ(timeScale(), 1);
        EXPECT_TRUE(stage.player.health->activadoSpeed);
        EXPECT_GT(stage.adverts->ctrlElevator->velocidad, usualSpeed);
    }
    // Going back and forth between the menu and both levels must not pile up managers.
    EXPECT_EQ(findComponents<InstanceADS>().size(), 1);
}

TEST_F(Adverts, AVideoThatEndsOnceItsSceneHasGoneHarmsNothing) {
    open();
    // Started in the menu and finished in the level, when the objects that asked for it are gone.
    manager().ShowRewardedAd(InstanceADS::kMissionReward);
    playLevel();
    sitThroughAdvert();
    EXPECT_EQ(timeScale(), 1);

    // The closing scene comes after a level and has none of its own. What a video was watched for there is lost.
    for (const int reward : {InstanceADS::kElevatorReward, InstanceADS::kContinueReward, InstanceADS::kHintReward}) {
        SCOPED_TRACE(reward);
        playLevel();
        manager().ShowRewardedAd(reward);
        open(sceneNames::EscenaFinal);
        // Nothing is compared afterwards: the test is that the reward arrives without its level
        // and the run goes on.
        sitThroughAdvert();
    }
}

TEST_F(Adverts, NoneIsForcedForTwoMinutesOfPlayAfterAnyOther) {
    playLevel();
    for (const bool afterVideo : {false, true}) {
        // The first pass starts the wait with a forced advert, the second with a video, and both
        // must hold off the next one equally long.
        afterVideo ? manager().ShowRewardedAd(InstanceADS::kTestReward) : manager().MostrarAdForzado();
        sitThroughAdvert();
        stepSeconds(60);
        EXPECT_FALSE(forcesAnAdvert());
        EXPECT_TRUE(wasLogged(LogLevel::Information, "Tiempo restante: 60s"));

        // Only time in play counts. 60 s and 59 s make 119, so the advert is still refused; the 30
        // s at time scale 0 add nothing, and 1.5 s more pass the 120.
        setTimeScale(0);
        stepSeconds(30);
        setTimeScale(1);
        stepSeconds(59);
        EXPECT_FALSE(forcesAnAdvert());
        stepSeconds(1.5f);
    }
    EXPECT_TRUE(forcesAnAdvert());
    EXPECT_EQ(adverts().card()->placement, "GhostSanta");
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(Adverts, WithoutAdvertsAHintComesAtOnceAndAnUnsetTargetDrawsNoPath) {
    playLevel();
    // Either flag alone must be enough, so each is set by itself and cleared again before the next
    // pass.
    for (bool* spared : {&manager().purchasedAds, &manager().testingads}) {
        *spared = true;
        // Numbers 4 and 99 lead to no place on this stage and must both give the closing text
        // rather than a path.
        for (const auto& [hint, key] :
             {std::pair(kBossAdviceHint, "Santa/hitSantax"), {4, "Santa/hintEnd"}, {99, "Santa/hintEnd"}}) {
            stage.adverts->MostrarPistas();
            stage.adverts->ShowPathxItem(hint);
            EXPECT_EQ(stage.game->pistas->text, translate(key));
            EXPECT_FALSE(stage.adverts->PanelPistas->isActive());
            EXPECT_EQ(timeScale(), 1);
        }
        EXPECT_FALSE(findObject("GuideMarker"));
        EXPECT_FALSE(forcesAnAdvert());
        // A hint that came without a video must not be noted as a watched one.
        EXPECT_FALSE(manager().recentWatched);
        *spared = false;
    }
}

TEST_F(Adverts, LoadsThatKeepFailingResumeTheGameButNotBehindAnOpenPanel) {
    // Must be set before relaunch(), as the adverts start up with the program.
    options.settings["adverts"] = "off";
    relaunch();
    playLevel();
    stage.adverts->MostrarPistas();
    stage.adverts->ShowPathxItem(kBossAdviceHint);
    // Long enough for several loads to fail. None of the failures may restart time while the hint
    // panel is open.
    stepSeconds(3 * AdvertService::kFailedLoadSeconds);
    EXPECT_TRUE(stage.adverts->PanelPistas->isActive());
    EXPECT_EQ(timeScale(), 0);

    stage.adverts->CerrarPistas();
    manager().ShowInterstitialAds();
    EXPECT_EQ(timeScale(), 0);
    // With the panel closed nothing else holds the game, so the failed load has to end the pause
    // itself; one second is slack.
    EXPECT_TRUE(stepUntil([] { return timeScale() == 1; }, AdvertService::kFailedLoadSeconds + 1));
}

TEST_F(Adverts, ThePcEditionAsksTheAgeOnceBeforeLoadingAnyAndForcesNone) {
    options.device = DeviceKind::PcStore;
    relaunch();
    stepSeconds(2);
    // The age question is in front, so this click must not get through to the chapters.
    click("NewGame");
    EXPECT_FALSE(findObject("ChaptersPage"));
    EXPECT_FALSE(adverts().consent());
    EXPECT_FALSE(manager().rewardAdsLoaded);

    click("ConfirmAge");
    stepFrames(4);
    EXPECT_TRUE(adverts().consent()->dataProtection);
    EXPECT_TRUE(manager().rewardAdsLoaded);
    EXPECT_FALSE(forcesAnAdvert());

    // The answer outlives the run: no panel comes up, and the focus goes to the menu's own button
    // instead.
    relaunch();
    EXPECT_FALSE(findObject("AgePanel"));
    EXPECT_EQ(focusedControl(), manager().fallbackButton);
}

TEST_F(Adverts, TheOneForOpeningTheAppIsLoadedAgainAfterEachShowing) {
    open();
    // The second showing works only if the first was followed by a new load, because
    // sitThroughAdvert() fails when no card appears within a second.
    for (int showing = 0; showing < 2; ++showing) {
        manager().ShowAppOpenAd();
        sitThroughAdvert();
    }
    manager().purchasedAds = true;
    manager().ShowAppOpenAd();
    stepFrames(2);
    EXPECT_FALSE(adverts().card());
}

}  // namespace
}  // namespace vant

// The main menu's ways into a game.

#include "frontend/adverts/InstanceADS.h"
#include "frontend/front_end_test.h"
#include "frontend/menu/LerpCamera.h"
#include "frontend/menu/LoadMenu.h"

namespace vant {
namespace {

class Starting : public FrontEndTest {
protected:
    static LoadMenu& loader() { return *findComponent<LoadMenu>(); }
    // Gives a load two seconds to change the scene. False means that the menu was still there at
    // the end, which the tests use to show that a press started nothing.
    bool leavesTheMenu() {
        return stepUntil([] { return currentSceneName() != sceneNames::MainMenu; }, 2);
    }
};

// Each row is a page, a button on it and what the level must then find stored. The New Game rows
// keep the player's difficulty of 3, while those under Missions force 2. Christmas expects the 9
// stored beforehand as its mission.
TEST_F(Starting, EachButtonHandsTheLevelItsOwnChoicesWhateverWasPlayedLast) {
    const struct {
        const char *page, *entry, *scene;
        int chapter, mission, difficulty, challenge;
    } cases[] = {
        {"NewGame", "Office", sceneNames::Escena, 0, 0, 3, 0},
        {"NewGame", "Hive", sceneNames::Escena, 1, 0, 3, 0},
        {"NewGame", "Christmas", sceneNames::Christmas, 0, 9, 3, 0},
        {"Missions", "SecretaryMission", sceneNames::Escena, 0, 1, 2, 0},
        {"Missions", "LordMission", sceneNames::Escena, 0, 2, 2, 0},
        {"Missions", "Challenge", sceneNames::Escena, 0, 0, 2, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.entry);
        // An empty scene under the level's name, so that the load ends without building a real
        // level.
        registerScene({each.scene, [] {}});
        // Leftovers that differ from most expected values: a button that forgets to write its
        // chapter, mission or challenge shows up as a stale 9 or 1.
        prefs::setInt(prefKeys::nCapitulo, 9);
        prefs::setInt(prefKeys::loadMision1, 9);
        prefs::setInt(prefKeys::Dificil, 3);
        // With 1 stored the Lord mission is unlocked, so its own button is there instead of the
        // offer.
        prefs::setInt(prefKeys::MisionDone, 1);
        prefs::setInt(prefKeys::Reto, 1);
        open();
        click(each.page);
        click(each.entry);
        ASSERT_TRUE(leavesTheMenu());
        EXPECT_EQ(currentSceneName(), each.scene);
        EXPECT_EQ(prefs::getInt(prefKeys::nCapitulo), each.chapter);
        EXPECT_EQ(prefs::getInt(prefKeys::loadMision1), each.mission);
        EXPECT_EQ(prefs::getInt(prefKeys::Dificil), each.difficulty);
        EXPECT_EQ(prefs::getInt(prefKeys::Reto), each.challenge);
    }
}

TEST_F(Starting, ACopyStartedWhileAnotherRunsSaysOnTheHomePageThatItSavesNothing) {
    open();
    EXPECT_FALSE(findObject("SharedData")) << "a copy alone shows the warning";

    startOtherCopy();
    relaunch();
    const Ref<Label> line = findObject("SharedData")->get<Label>();
    EXPECT_TRUE(line->object().isActive());
    EXPECT_THAT(line->text, testing::HasSubstr("Another copy of the game is already open"));
    setLanguage("Spanish");
    // The label changes its text in place on a later frame, so the reference taken above stays
    // good.
    stepFrames();
    EXPECT_THAT(line->text, testing::HasSubstr("otra copia del juego"));
}

TEST_F(Starting, TheLoadingScreenUnpausesCountsToAHundredAndTakesNoSecondPress) {
    open();
    click("NewGame");
    stepFrames(4);
    setTimeScale(0);
    click("Office");
    // Checked before another frame runs: a load begun in a paused game would otherwise stand
    // still.
    EXPECT_EQ(timeScale(), 1);
    const Ref<LoadMenu> menu = loader();
    // A second button pressed during the load. If it were obeyed, the last check would find the
    // Christmas scene.
    hands::click(*findObject("Christmas"));

    std::vector<float> shown;
    std::string text;
    // The reference turns false once the menu is destroyed with its scene, which ends the loop.
    // The text is copied each frame because the label goes with it.
    for (; menu; stepFrames()) {
        shown.push_back(menu->sliderBar->value());
        text = menu->loadingText->text;
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // The bar has to stop at 50 itself on some frame, not merely pass it.
    EXPECT_THAT(shown, testing::Contains(50));
    EXPECT_EQ(text, "Loading... (100%)");
    EXPECT_EQ(currentSceneName(), sceneNames::Escena);
}

TEST_F(Starting, WithoutAVideoTheLockedMissionSaysSoAndTheChosenDifficultyStillHolds) {
    options.settings["adverts"] = "off";
    relaunch();
    click("Missions");
    click("LordOffer");
    EXPECT_TRUE(loader().popNoAds->isActive());
    // The mission's 2 is already stored although nothing was started, so going back to New Game
    // has to restore the player's own choice, 0 on a first launch.
    EXPECT_EQ(prefs::getInt(prefKeys::Dificil), 2);
    EXPECT_FALSE(leavesTheMenu());

    click("CloseNotice");
    click("Back");
    click("NewGame");
    EXPECT_EQ(prefs::getInt(prefKeys::Dificil), 0);

    // There is no mission 3, and asking for it must leave the menu as it is.
    loader().MisionLoad(3);
    EXPECT_FALSE(leavesTheMenu());
}

TEST_F(Starting, UnlockingTheLordMissionNeverLowersWhatWasFinished) {
    open();
    InstanceADS::Instance->purchasedAds = true;
    // Opening the menu after the purchase raises 0 and -4 to 1 and leaves 2 alone. The two calls
    // of VistoVideo() then show that the value is raised to 1, not counted up.
    for (const auto& [stored, afterwards] : {std::pair(0, 1), {-4, 1}, {2, 2}}) {
        prefs::setInt(prefKeys::MisionDone, stored);
        open();
        EXPECT_EQ(prefs::getInt(prefKeys::MisionDone), afterwards);
        loader().VistoVideo();
        loader().VistoVideo();
        EXPECT_EQ(prefs::getInt(prefKeys::MisionDone), afterwards);
    }
}

TEST_F(Starting, TheCameraGlidesToEachPageInItsTimeAndTheLatestGlideWins) {
    open();
    // Lets the camera come to rest, so that home is its true starting position.
    stepSeconds(1);
    LerpCamera& camera = *findComponent<LerpCamera>();
    const Vec3 home = camera.object().position(), settings = camera.posSettings->position();
    click("Settings");
    stepSeconds(camera.tiempo / 2);
    EXPECT_THAT(camera.object().position(), IsNear((home + settings) / 2.0f, 0.4f));

    // Pressed while the first glide is half done. Were that one still running, it would pull the
    // camera away from home again.
    click("Back");
    stepSeconds(camera.tiempo + 0.1f);
    EXPECT_THAT(camera.object().position(), IsNear(home, 1e-4f));

    // A glide of no length must not divide by its duration: the position would become NaN, which
    // is near nothing.
    camera.tiempo = 0;
    camera.SoyLerHacia(camera.posPartida);
    stepFrames(2);
    EXPECT_THAT(camera.object().position(), IsNear(home, 1e-4f));
}

}  // namespace
}  // namespace vant

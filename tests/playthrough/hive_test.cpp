/*
 * Plays the Hive level through from its start to its end screens, well played and badly played, on
 * keyboard, gamepad and touch. The route's steps hand the player on from one to the next: the
 * quarters, the locks, the corridor, then the guard, the spiders, the gallery and the machine, so
 * a test can leave out or repeat a step only where the level itself allows it. The tests read the
 * outcome from the director and game singletons, from the texts on screen and from the room he
 * stands in. The number of boxes dropped before the machine starts decides which ending is
 * expected.
 */
#include "common/scene_names.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/scene_loading.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "playthrough/hive_route.h"
#include "puzzles/vacuum/GestorMiniGame.h"
#include "puzzles/vacuum/PuzzRoomBa.h"
#include "support/player_input.h"

namespace vant {
namespace {

class Hive : public HiveRoute {
protected:
    // Looked up at each call and not kept, so a test that begins the level twice never holds on to
    // the first run's instance.
    static GameGestor& game() { return *GameGestor::Instance; }
    // Gives a copy of where he is at this moment, so a loop that follows him has to call it again
    // at each step.
    static Vec3 boss() { return GestorIA::Instance->Boss->object().position(); }

    /// From the awake boss, by the shortest way, to the machine that ends the level.
    void startTheMachineThroughThePlant() {
        // The boss must be awake already, which is where leaveTheQuarters() stops. Each step
        // starts from the place the one before it opened.
        fellTheGuard();
        shortCircuitTheSpiders();
        enterTheGallery();
        powerTheMachine();
        // Four boxes bring the ending Kestrel/tip2Maq. With three, or with none, the tests below
        // expect Kestrel/alterEnd.
        dropBoxes(4);
        startTheMachine();
    }

    // Takes the ending to be over once the button to the menu is active. It leaves the level for
    // the main menu, so it has to be a test's last step in the level.
    void expectEnding(std::string_view key) {
        watchCutscene("ending", [] { return game().botonAMenu->isActive(); });
        stepSeconds(3);
        waitForText(key, 0);
        snapshot("end-screen");
        choose("BackToMenu");
        waitForScene(sceneNames::MainMenu);
    }

    /// Mashes the key from the moment the ending begins until a moment after the end screen shows, as a player does
    /// who wants to be done with it. Gives the seconds from the skip button's showing to the skip.
    float mashThroughTheEnding(InputButton key) {
        // The reaction time makes about four more presses, a tenth of a second apart, fall on the
        // end screen.
        constexpr float kBetweenPresses = 0.1f, kReactionSeconds = 0.4f, kLongest = 20;
        waitUntil(
            "the ending", [] { return game().botonSkip->isActive(); }, 60);
        const float shown = timeInScene();
        std::optional<float> skipped;
        // One press and the wait after it. The skip is looked for only after the wait, so the time
        // given can be about a tenth of a second late.
        const auto mash = [&] {
            hands::mash(key);
            stepSeconds(kBetweenPresses);
            // Only the first sighting counts, as the cutscene may go on closing over several
            // presses.
            if (!skipped && game().CameraMovie->cerrandoCine) skipped = timeInScene() - shown;
            // Without this limit an end screen that never shows would keep the loop below running
            // for good.
            if (timeInScene() > shown + kLongest) throw Stuck("the ending never ends");
        };
        while (!game().botonAMenu->isActive()) mash();
        for (const float ended = timeInScene(); timeInScene() < ended + kReactionSeconds;) mash();
        // A skip that was never seen gives infinity, which fails the test's upper bound. Zero
        // would look like a skip that came at once.
        return skipped.value_or(kInfinity);
    }

    /// Walks until something takes his control away, and sees that it costs him the way but no day.
    void expectToBeSentBack(std::string_view hint, const std::function<Vec3()>& danger) {
        // The danger is asked for anew at each step because it may move, as the spider and the
        // camera beam do. The loop ends as soon as he loses control, or after 200 steps, and then
        // the wait for the hint fails.
        for (int steps = 0; steps < 200 && hasControl(); ++steps) walkTo(danger(), 0.1f);
        waitForText(hint, 1);
        stepSeconds(1);
        snapshot("sent-back");
        waitUntil(
            "the start point", [this] { return room() == "airlock"; }, 6);
        stepSeconds(1);
        EXPECT_TRUE(hasControl());
        // The count of days starts at 1, so this holds only in a run without an earlier catch.
        EXPECT_EQ(game().jugadas, 1);
    }

    // Waits for control first, so it can be called twice in a row, as for the second and third
    // catch.
    void getCaught() {
        const auto isCaught = [] { return game().enemigoSucces; };
        waitForControl();
        // The Caught exception is the way out of the loop. If 200 steps pass without one, the
        // expectation fails.
        EXPECT_THROW(
            for (int steps = 0; steps < 200; ++steps) {
                // Aims just in front of the boss, where he is looking, and takes new aim each time
                // round since he walks on.
                walkTo(boss() + GestorIA::Instance->Boss->object().forward(), 1);
                stepSeconds(0.3f);
            },
            Caught);
        // A failed assertion leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(isCaught());
    }
};

TEST_F(Hive, FourBoxesBringItDown) {
    begin(Controls::KeyboardAndMouse, 0);
    watchCutscene("intro");
    snapshot("start");
    use("Hive/note/diary");
    waitForText("Hive/note/diary/body");
    choose("Close");
    meetTheParents();
    openTheLocks();
    use(findComponent<PuzzRoomBa>()->PlayerDoors.front());
    stepSeconds(0.7f);
    snapshot("locker");
    use("Hive/note/locker1");
    waitForText("Hive/note/locker1/body");
    choose("Close");
    enterTheCorridor();
    runTheCorridor();

    use("TipTerminal");
    choose("Tips");
    waitForText("Hive/tip1");
    EXPECT_FALSE(hands::findShownText(translate("Hive/tip2")));
    snapshot("tips");
    choose("TipsClose");

    wakeTheBoss();
    fellTheGuard();
    shortCircuitTheSpiders();
    enterTheGallery();
    powerTheMachine();
    dropBoxes(4);
    snapshot("boxes");
    startTheMachine();
    expectEnding("Kestrel/tip2Maq");
    EXPECT_TRUE(wasLogged(LogLevel::Information, "Partida finalizada"));
}

// Plays the whole level twice in one test. The second round can begin because the first one ends
// in the main menu.
TEST_F(Hive, MashingTheSkipKeyThroughTheEndingStopsAtTheEndScreen) {
    // The first pair's type is written out because the second, a bare braced list, gives the loop
    // nothing to deduce it from.
    for (const auto& [controls, key] : {std::pair<Controls, InputButton>{Controls::KeyboardAndMouse, Key::Space},
                                        {Controls::Gamepad, PadButton::South}}) {
        SCOPED_TRACE(testing::PrintToString(controls));
        begin(controls, 0);
        leaveTheQuarters();
        startTheMachineThroughThePlant();
        const float skippedAfter = mashThroughTheEnding(key);
        EXPECT_GE(skippedAfter, 0.5f) << "the skip button that has just appeared takes no press";
        EXPECT_LT(skippedAfter, 1) << "but the first press after that skips";
        // Gives a stray press on the end screen time to show its effect before the scene is
        // checked.
        stepSeconds(3);
        EXPECT_EQ(currentSceneName(), sceneNames::Escena);
        EXPECT_TRUE(game().botonAMenu->isActive());
        waitForText("Kestrel/tip2Maq", 0);
        choose("BackToMenu");
        waitForScene(sceneNames::MainMenu);
    }
}

// Spells out the way through the plant because the shared helper drops four boxes. The boss needs
// no waking, as leaveTheQuarters() has done it.
TEST_F(Hive, ThreeBoxesLetOnlyThePlayerOutByTouch) {
    begin(Controls::Touch, 0);
    leaveTheQuarters();
    fellTheGuard();
    shortCircuitTheSpiders();
    enterTheGallery();
    powerTheMachine();
    dropBoxes(3);
    startTheMachine();
    expectEnding("Kestrel/alterEnd");
}

TEST_F(Hive, EveryMishapCanBeMadeGoodWithAGamepad) {
    begin(Controls::Gamepad, 0);
    choose("Skip");
    meetTheParents();

    // He drives into the other vacuums until he has none left.
    winTheCatchGame();
    const Ref<GestorMiniGame> ride = findComponent<GestorMiniGame>();
    // Walking steers the vacuum here, and each collision costs one of the lives that the loop
    // counts down.
    for (int steps = 0; steps < 200 && ride->vidas > 0; ++steps) walkTo(findObject("RobotVacuum")->position());
    waitForText("Locks/tryAgain", 3);
    EXPECT_EQ(room(), "games-room");
    openTheLocks();

    use("CodeKeypad");
    type("123");
    waitForText("doorRobot7", 1);
    enterTheCorridor();
    // Starts the first shutter's game and then leaves it alone until its time runs out.
    use("Simon1Start");
    waitForText("Hive/tooSlow", 75);
    waitForControl();
    EXPECT_EQ(room(), "landing");
    EXPECT_THAT(findObject("Mother")->position(), IsNear(placeOf("mother"), 0.01f));
    // Being too slow puts him back on the landing, so the corridor has to be entered again.
    enterTheCorridor();
    runTheCorridor();
    wakeTheBoss();

    expectToBeSentBack("Kestrel/Guardia1", [this] { return placeOf("guard") + kBack * 3.0f; });
    EXPECT_EQ(audio::timesPlayed("Jump"), 1) << "the guard jumps as he raises the alarm";
    fellTheGuard();
    expectToBeSentBack("Kestrel/shocknoti", [] { return findObject("Spider2")->position(); });
    shortCircuitTheSpiders();
    enterTheGallery();
    expectToBeSentBack("Cables/filmed", [] { return flat(findObject("CameraBeam")->position()); });
    // The camera has sent him back to the airlock, so he needs the way into the gallery once more.
    enterTheGallery();
    powerTheMachine();
    use("MachineKeys");
    // A wrong code must leave him in control, or startTheMachine() could not type the right one.
    type("bad");
    ASSERT_TRUE(hasControl());
    startTheMachine();
    expectEnding("Kestrel/alterEnd");
}

TEST_F(Hive, CanBeWonWithTheDarkBossHunting) {
    begin(Controls::KeyboardAndMouse, 2);
    leaveTheQuarters();
    startDodging();
    startTheMachineThroughThePlant();
    expectEnding("Kestrel/tip2Maq");
}

TEST_F(Hive, EachHintLeadsRoundTheWallsToItsStepOrToWhatBarsTheWay) {
    const auto expectWayTo = [this](const std::string& hint, const char* marker) {
        expectGuideLineTo("Hive/hint/" + hint, placeOf(marker));
    };
    begin(Controls::KeyboardAndMouse, 0);
    choose("Skip");
    meetTheParents();
    choose("Hints");
    snapshot("hints");
    choose("Close");
    // The hint names the machine, but the locked door still bars the way, so the line ends there.
    expectWayTo("machine", "door.code");
    EXPECT_TRUE(hands::findShownText(translate("Hive/hint/barred")));
    expectWayTo("arcade", "arcade");
    openTheLocks();
    expectWayTo("keypad", "keypad");
    enterTheCorridor();
    runTheCorridor();
    wakeTheBoss();
    expectWayTo("cubes", "cube.1");
    // The guard's gate stands before the alarm for now. Once he and the spiders are out of the
    // way, the same hint leads to panel.orange.
    expectWayTo("alarm", "gate.level-1");
    EXPECT_TRUE(hands::findShownText(translate("Hive/hint/barred")));
    fellTheGuard();
    expectWayTo("spiders", "spider-panel");
    shortCircuitTheSpiders();
    snapshot("way");
    for (const auto& [hint, marker] : {std::pair("alarm", "panel.orange"),
                                       {"wrench", "item.wrench"},
                                       {"green", "panel.green"},
                                       {"yellow", "panel.yellow"},
                                       {"boxes", "box-machine"},
                                       {"code", "clue"},
                                       {"machine", "machine"}})
        expectWayTo(hint, marker);
}

TEST_F(Hive, TheDarkBossTakesADayAtEachCatch) {
    begin(Controls::KeyboardAndMouse, 1);
    leaveTheQuarters();
    getCaught();
    for (int moment = 0; moment < 4; ++moment) {
        stepSeconds(0.9f);
        snapshot("caught");
    }
    waitForControl();
    EXPECT_EQ(game().jugadas, 2);
    EXPECT_EQ(room(), "airlock");

    // Unseen for half a minute, he carries on where he left off.
    press(Verb::Eye);
    fellTheGuard();
    walkTo(placeOf("plant-start"));
    // The boss cannot catch him while the eye hides him. His tag turning back to Player is the
    // sign that he can be seen again.
    waitUntil("the eye to close", [] { return game().elPlayer->tag == "Player"; });

    getCaught();
    getCaught();
    choose("GiveUp");
    waitForText("Santa/endingloser");
    stepSeconds(7);
    snapshot("death");
    choose("BackToMenu");
    waitForScene(sceneNames::MainMenu);
}

}  // namespace
}  // namespace vant

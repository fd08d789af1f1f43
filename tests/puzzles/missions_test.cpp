/*
 * Plays the mission puzzles as a player would and checks the state they leave behind. Each test
 * furnishes a hall through begin, keeps a Ref to the puzzle's component, acts with helpers such as
 * use, choose, press and throwAt, and then reads the component's fields, the hint on screen or a
 * saved preference. Game time moves on inside those helpers and the step and wait calls, so the
 * order of the statements is the order of events in the game. A few steps call a game method
 * directly, such as SecuenDead for a catch.
 */
#include "scenes/kit/puzzles/missions.h"
#include "common/layers.h"
#include "common/preference_keys.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/missions/GestorMision.h"
#include "platform/animation/animator.h"
#include "platform/cutscene/script.h"
#include "platform/preferences.h"
#include "puzzles/missions/ControlMaquina.h"
#include "puzzles/missions/GestorMiniSlider.h"
#include "puzzles/missions/Mision2.h"
#include "puzzles/missions/Molestar.h"
#include "puzzles/puzzle_test.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/mazes.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

// Each clock is solved by itself, and the pass shows up when both are. It is switched off while
// furnishing, so finding it active later proves that the mission switched it on.
TEST_P(PuzzleOnEachDevice, BothClocksTogetherGiveThePass) {
    Ref<Mision2> mission;
    begin([&] {
        mission = createObject("Mission").add<Mision2>();
        mission->PassCordenada = createObject("Pass");
        mission->PassCordenada->setActive(false);
        addClock(1, byWall(0, 1.7f), *mission);
        addClock(2, byWall(1, 1.7f), *mission);
    });
    const auto turn = [&](const char* hand, int times) {
        for (int i = 0; i < times; ++i) use(hand);
    };
    // The hands share one angle, so the long one goes on from the short one's 45 degrees.
    turn("Clock1Short", 1);
    // Five turns leave the clock unsolved and the sixth solves it, which pins the answer to one
    // position and not to a range of them.
    turn("Clock1Long", 5);
    EXPECT_FALSE(mission->maneta1);
    turn("Clock1Long", 1);
    EXPECT_TRUE(mission->maneta1);
    EXPECT_FALSE(mission->PassCordenada->isActive());
    // A solved clock can no longer be reached for use, so the approach gives up with Stuck.
    EXPECT_THROW(approach("Clock1Long"), Stuck);

    // The second clock is worked in the other order, the long hand before the short one, to show
    // that either hand may make the last turn.
    turn("Clock2Long", 3);
    turn("Clock2Short", 2);
    EXPECT_TRUE(mission->PassCordenada->isActive());
    EXPECT_TRUE(showsHint("M2Step2Ok"));
    snapshot("set");
}

// A miss and a full run share one launch, so the second visit also proves that the first left no
// progress behind.
TEST_P(PuzzleOnEachDevice, TheHackingPanelStartsOverAfterAMissAndEndsTheMissionAfterThreeBars) {
    Ref<GestorMiniSlider> panel;
    begin([&] {
        panel = addHackingPanel(byWall(0, 0, 0.4f)).game;
        addBoss();
        addCutscene(stage, &GesTimeLine::FinM2, Cutscene(3));
    });
    // Presses the button while the marker is strictly between the two values. canPlay is part of
    // the condition because the slider may hold a fitting value while the panel takes no input.
    const auto stopAt = [&](float low, float high) {
        waitUntil("the marker", [&] {
            return panel->canPlay && panel->magnetSlider->value() > low && panel->magnetSlider->value() < high;
        });
        choose("HackingStop");
    };
    approach("HackingPanel");
    snapshot("console");
    use("HackingPanel");
    EXPECT_EQ(stage.player.player->layer(), layers::Hidden);
    // A stop between 1 and 2 hits the first bar and moves stepSlider to 2, so the miss that
    // follows happens on the second bar and has something to undo.
    stopAt(1, 2);
    EXPECT_EQ(panel->stepSlider, 2);
    stopAt(7, 8);
    snapshot("missed");
    EXPECT_EQ(panel->imSlide2->sprite, panel->redIcon);
    // After a miss the panel holds the player for about 2 seconds before it gives him back control
    // and his normal layer.
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 2, 0.2);
    EXPECT_EQ(stage.player.player->layer(), layers::Player);

    use("HackingPanel");
    EXPECT_EQ(panel->stepSlider, 1);
    // The bars differ in speed: 5, then 8, then 1. Seeing 5 first again confirms the restart from
    // the first bar. The wait for canPlay must come before the speed is read, because the next bar
    // is not ready right after a hit.
    for (const float speed : {5.0f, 8.0f, 1.0f}) {
        waitUntil("the next bar", [&] { return panel->canPlay; });
        EXPECT_EQ(panel->speedSl1, speed);
        snapshot("bar");
        stopAt(0.5f, 1.5f);
    }
    // The end takes about 4 seconds from the last hit. Until hacked is set the mission is not
    // over, so the text and the cutscene are checked after it.
    EXPECT_NEAR(secondsUntil([&] { return panel->hacked; }), 4, 0.2);
    EXPECT_EQ(panel->TextTeleport->text, "Information sent");
    EXPECT_TRUE(stage.game->enCinematica);
    EXPECT_FALSE(panel->CVMinigame->isActive());
}

TEST_F(PuzzleTest, ACatchClosesTheHackingPanelAndLeavesThePlayerHeld) {
    Ref<GestorMiniSlider> panel;
    begin([&] { panel = addHackingPanel(byWall(0, 0, 0.4f)).game; });
    use("HackingPanel");
    // The catch comes while the panel is open. Closing it gives back the Player layer but must not
    // free his interaction, or he could act during the catch.
    stage.game->SecuenDead();
    stepSeconds(3);
    EXPECT_FALSE(panel->CVMinigame->isActive());
    EXPECT_EQ(stage.player.player->layer(), layers::Player);
    EXPECT_NE(stage.player.interaction->currentInteractionState, eInteractionState::FREE);
}

// caosDado is the count under test. It has two sources here, the power strip and a thrown mug, and
// each may add 1 for the same worker.
TEST_F(PuzzleTest, AWorkerCountsOnceForHisComputerAndOnceForAHitAndOnlyInAMission) {
    begin([&] {
        Object& worker = placeObject("Worker", {{0, 0, 2.5f}, {0, 90, 0}});
        addFigure(worker, Character::Clerk).animator->play("type");
        addBlock({0.9f, 0.37f, 2.5f}, {0.8f, 0.74f, 1.2f});
        Object& spiral = addSpiralScreen({{1, 1.1f, 2.5f}, {0, -110, 0}}, {0.55f, 0.34f});
        makeAnnoyable(worker, spiral, {0.8f, 0.74f, 2.1f}).powerSwitch.setActive(true);
        for (const float x : {-1.0f, -1.5f}) addThrowable(Throwable::Mug, {x, 0, 0});
    });
    // Throws from 0.6 m in front of the start at a point 1 m up on the worker, then waits 1.5
    // seconds for the mug to land before anything is read.
    const auto hitHim = [&] {
        use("Mug");
        walkTo({0, 0, 0.6f});
        throwAt({0, 1, 2.5f}, 5.5f);
        stepSeconds(1.5f);
    };
    // No mission is running yet, so pulling the plug leaves the spiral screen on.
    use("PowerStrip");
    EXPECT_TRUE(findObject("SpiralScreen"));
    snapshot("worker");

    stage.missions->Mision = 1;
    // Two uses in a mission still count as one: caosDado goes from 0 to 1, not to 2.
    use("PowerStrip");
    use("PowerStrip");
    EXPECT_FALSE(findObject("SpiralScreen"));
    EXPECT_EQ(stage.missions->caosDado, 1);
    hitHim();
    EXPECT_EQ(stage.missions->caosDado, 2);
    EXPECT_TRUE(stepUntil([] { return findObject("Worker")->get<Animator>()->isIn("sit angry"); }, 5));
    // Calls the component directly, past any need for another mug. Both sources are used up, so
    // the count stays at 2.
    findComponent<Molestar>()->Molestando();
    EXPECT_EQ(stage.missions->caosDado, 2);
    EXPECT_TRUE(showsHint("mMision2i"));
}

TEST_F(PuzzleTest, AShotBreaksTheMissionMachine) {
    Ref<ControlMaquina> machine;
    begin([&] {
        machine = addMissionMachine(byWall(0, 0, 1));
        addGun({1, 0.5f, 0}, *stage.player.gun);
    });
    use("Hunter");
    walkTo({0, 0, -0.5f});
    face({0, 1.3f, 3});
    snapshot("running");
    // The gun may be picked up without a loaded round, and then the shot needs a reload first.
    if (!stage.player.gun->tengoBalas) press(Verb::Reload);
    press(Verb::Fire);
    stepSeconds(2);
    snapshot("broken");
    // The broken machine is saved as a preference, so the result outlives the scene; the halo and
    // the text are what the player sees of it.
    EXPECT_EQ(prefs::getInt(prefKeys::Mision2), 1);
    EXPECT_FALSE(machine->halo->isActive());
    EXPECT_TRUE(hands::findShownText(translate("Generator/broken")));
}

}  // namespace
}  // namespace vant

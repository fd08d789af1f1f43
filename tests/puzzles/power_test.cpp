/*
 * Checks the power puzzle with its green, yellow and orange panels, and the battery, box machine
 * and tip terminals around it. The Power fixture furnishes them once per test and counts the
 * cutscenes that start. Tests about the order of switches go through work, which calls the
 * component without walking or waiting; the others use the objects by hand. GestorCables holds the
 * shared state, so what one step switches is still switched in the next.
 */
#include "scenes/kit/puzzles/power.h"

#include "platform/ui/label.h"
#include "platform/ui/text_keyboard.h"
#include "player/core/Salud.h"
#include "player/interaction/TarnEventTrigger.h"
#include "puzzles/hive/ControlPanel.h"
#include "puzzles/hive/GestorNotas.h"
#include "puzzles/hive/PuzzleBidon.h"
#include "puzzles/hive/TiraCajas.h"
#include "puzzles/puzzle_test.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

/// The three panels on the hall's wall, with the machine and the cameras out of the way.
class Power : public PuzzleTest {
protected:
    void SetUp() override {
        begin([this] {
            const auto run = [](float x) { return CableRun{byWall(x, 1.4f), {{x, 2, kWallZ}, {x, 3, kWallZ}}}; };
            cables = addPowerPuzzle(
                stage, {run(-2), run(0), run(2), {0, 0, -6}, byWall(4, 1.5f), {{{-15, 3, -9}, {15, 3, -9}}}});
            cables->mCajas = addBoxMachine({8, 0, -4});
            addCutscene(stage, cutsceneCodes::CamerasOff, Cutscene(2));
            // Counts each cutscene code that starts, whichever it is, so a count of 1 also rules
            // out a second cutscene of another kind.
            stage.cinema->codeStarted.add([this] { ++cutscenes; });
        });
    }

    /// Works the panels: g for green, y for yellow, a for the alarm.
    void work(std::string_view switches) {
        // No game time passes between the switches of one string, and other letters are skipped
        // without an error.
        for (const char which : switches) {
            if (which == 'g') cables->ActivadoVerde();
            if (which == 'y') cables->ActivadoAmarillo();
            if (which == 'a') cables->ActivadoAlarma();
        }
    }

    Ref<GestorCables> cables;
    int cutscenes = 0;
};

TEST_F(Power, OnlyOffGreenYellowOnGivesEnergyAndNothingTakesItBack) {
    // Nothing is reset between the strings. Each has an even number of a, and the alarm is a
    // toggle, so each string starts with the alarm as the first one found it.
    for (const char* wrongOrder : {"gy", "ayga", "aga", "gyaa", "aayg"}) {
        work(wrongOrder);
        ASSERT_FALSE(cables->energy) << wrongOrder;
    }
    use("MachineKeys");
    EXPECT_TRUE(showsHint("Kestrel/nomachinE"));
    EXPECT_FALSE(isTextKeyboardShown());

    // The one right order: alarm off, green, yellow, alarm on again.
    work("agya");
    EXPECT_TRUE(cables->energy);
    work("a");
    stepSeconds(20);
    EXPECT_TRUE(cables->energy);
    // The alarm has been switched eleven times by now, eight in the wrong orders, two in the right
    // one and once after it, yet the cutscene ran once.
    EXPECT_EQ(cutscenes, 1);
    EXPECT_THAT(cables->fraseBuena, testing::MatchesRegex("[abcde024587]{5,6}"));
}

TEST_F(Power, TheOrangePanelMissesASecondSwitchWithinTwoSecondsButTheCamerasDoNot) {
    EXPECT_THAT(cables->panelOrange->onOff->text, testing::HasSubstr("green>ON"));
    work("a");
    EXPECT_FALSE(cables->trigerCams[0]->armed);
    stepSeconds(1);
    // This switch comes 1 second after the first. The cameras follow it and are armed again, while
    // the panel still shows the text of the first switch.
    work("a");
    EXPECT_TRUE(cables->trigerCams[0]->armed);
    EXPECT_THAT(cables->panelOrange->onOff->text, testing::HasSubstr("red>OFF"));
}

TEST_F(Power, TheCutsceneOfTheCamerasWaitsForACatchToBeOver) {
    work("a");
    // The catch comes before the cutscene has started, and 10 seconds are long enough to show that
    // it is held back and not just late.
    stage.game->SecuenDead();
    stepSeconds(10);
    EXPECT_EQ(cutscenes, 0);
    // The catch is over once the new day has given the player his control back, and not when the day is counted.
    stage.player.health->MueroRestart();
    // Stops at whichever comes first, the cutscene or the player's control. The check after it
    // then shows that control came first.
    ASSERT_TRUE(stepUntil([this] { return cutscenes > 0 || hasControl(); }, 15));
    EXPECT_EQ(cutscenes, 0);
    stepSeconds(5);
    EXPECT_EQ(cutscenes, 1);
}

TEST_F(Power, OnlyTheOpenedFullCanChargesTheBatteryThatTheGreenPanelKeeps) {
    Refs<PuzzleBidon> cans = addFuelCans({{-4, 0, 0}, {-4, 0, -2}, {-4, 0, -4}}).bidones;
    addWrench({-1, 0, 1});
    const Ref<InteractableInventoryItemScript> battery = addEmptyBattery({1, 0, 1});
    stepFrames(2);
    // false sorts before true, so the full can comes first and the empty ones follow. The cans are
    // found by their state because the test doesn't count on which place holds the full one.
    std::ranges::sort(cans, {}, [](auto can) { return can->vacio; });
    const Ref<PuzzleBidon> full = cans[0], empty = cans[1];
    ASSERT_TRUE(!full->vacio && empty->vacio);
    // Throws at a point half a metre above the middle of the hall, which empties the hand for the
    // next item.
    const auto putDown = [this] { throwAt(Vec3(0, 0.5f, 0)); };

    use(battery);
    // The full can is still closed here, so it gives a hint and no charge, and the green panel
    // then asks for a refill.
    use(full);
    EXPECT_TRUE(showsHint("Kestrel/itemgTank"));
    use("GreenPanel");
    waitForText("Kestrel/reqRefill", 4.5f);
    putDown();

    use("Wrench");
    // The wrench opens an empty can just as it does the full one. The player is held for about 4
    // seconds each time, so the next step has to wait for his control.
    use(empty);
    EXPECT_NEAR(secondsUntil([this] { return hasControl(); }), 4, 0.2f);
    use(full);
    waitForControl();
    putDown();
    use(battery);
    // An opened can without fuel leaves the battery empty and says so.
    use(empty);
    EXPECT_TRUE(showsHint("Kestrel/itemgEmpty"));
    use(full);

    use("GreenPanel");
    // The panel has taken the battery out of his hand, which the later visit to the same panel
    // relies on.
    EXPECT_FALSE(InteractionManagerScript::Instance->HasObjectInHand());
    use("YellowPanel");
    use("GreenPanel");
    EXPECT_TRUE(showsHint("Kestrel/matpuz1"));
}

TEST_F(Power, TheBoxMachineIgnoresItsButtonWhileTheArmMoves) {
    use("BoxButton");
    stepSeconds(2);
    // This press falls in the middle of the arm's movement. At the end one box is destroyed, not
    // two.
    press(Verb::Use);
    stepSeconds(1.2f);
    EXPECT_EQ(stage.game->pistas->text, translate("Kestrel/tipCaja") + "1/4");
    stepSeconds(8);
    EXPECT_EQ(cables->mCajas->destroyed, 1);
}

TEST_P(PuzzleOnEachDevice, EachTerminalAddsOneTipAndTheirPagePausesTheGame) {
    Ref<GestorCables> cables;
    begin([&] {
        cables = createObject("Cables").add<GestorCables>();
        // This hall has none of the panels, so the component's own updates are switched off and
        // the tips are tested by themselves.
        cables->enabled = false;
        addTips(stage, *cables, {"first", "second"}, {byWall(0, 1.4f)});
    });
    EXPECT_FALSE(canChoose("Tips"));
    use("TipTerminal");
    choose("Tips");
    // Two texts exist but one terminal was used, so the page shows the first text and not the
    // second.
    waitForText("first", 1);
    EXPECT_FALSE(hands::findShownText("second"));
    EXPECT_EQ(timeScale(), 0);
    choose("TipsClose");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(hasControl());
}

}  // namespace
}  // namespace vant

/*
 * Plays the depot level to one ending after another: the blast, the presents, the evidence, the
 * countdown, a burnt worker, a burnt snowman and repeated catches. A last test follows the guide
 * lines of the hints instead. The tests put the steps of Christmas in order and check texts,
 * preferences and positions in between. expectEnding comes after whatever has to be read in the
 * level, since it leaves for the main menu.
 */
#include "common/preference_keys.h"
#include "enemies/bosses/JumpSanta.h"
#include "flow/game/ChristmasGestor.h"
#include "platform/level.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "playthrough/christmas_player.h"
#include "puzzles/christmas/Lanzallamas.h"
#include "support/player_input.h"

namespace vant {
namespace {

GameGestor& game() { return *GameGestor::Instance; }
const Level& level() { return *findComponent<Level>(); }

TEST_F(Christmas, TheDepotIsBlownUpAtDifficulty0ByTouch) {
    begin(Controls::Touch, 0);
    openCentre();
    // Nodes first and barrels second; the next test does it the other way round, and both must
    // lead to the same ending.
    smashNodes();
    armBarrels();
    EXPECT_TRUE(canChoose("BackToMenu")) << "there is no cutscene at this difficulty";
    expectEnding("Santa/end1");
}

TEST_F(Christmas, TheDepotIsBlownUpWithTheBossHunting) {
    begin(Controls::KeyboardAndMouse, 1);
    const Ref<Object> managersCar = findObject("Car1");
    // The height is noted before the blast, which has to lift the car more than 1 above it.
    const float parked = managersCar->position().y;
    openCentre();
    armBarrels();
    smashNodes();
    waitForText("Depot/blast1", 3);
    waitUntil(
        "the blast to throw the manager's car", [&] { return managersCar->position().y > parked + 1; }, 15);
    expectEnding("Santa/end1");
}

TEST_F(Christmas, FourPresentsEndTheLevelByGamepad) {
    begin(Controls::Gamepad, 0);
    use("HiddenObjectsPanel");
    dealWithInterruption();
    waitForText("Depot/presentsAdvice");
    collect("Present", 1);
    waitForText("Collected: 1/4", 1);
    openShed();
    digOutToolShed();
    collect("Present", 2);
    // Three of the four are taken by now. The last cannot be reached until "IceBlock" has melted,
    // so Stuck is the expected result here.
    EXPECT_THROW(approach("Present"), Stuck) << "the last one is frozen in";
    fetchFlamethrower();
    meltIce("IceBlock");
    collect("Present", 1);
    expectEnding("Depot/end/presents");
}

TEST_F(Christmas, FivePiecesOfEvidenceOpenTheGateAndTheRoadIsVictory) {
    // Does not go through begin, which would skip the intro lines that are to be seen here. The
    // lookout is therefore not set, which makes no difference at difficulty 0, where keepAway does
    // nothing.
    launch(Controls::KeyboardAndMouse);
    startChristmas(0);
    for (int line = 1; line <= 5; ++line) {
        waitForText(fmt::format("Depot/intro{}", line));
        stepSeconds(2.9f);
        snapshot("intro");
    }
    waitForText("Christmas/MissionStart");
    const Vec3 road = level().marker("way-out").position;
    openShed();
    digOutToolShed();
    collect("Evidence", 4);
    // The same walk has to fail with four pieces and succeed with five.
    EXPECT_THROW(walkTo(road), Stuck);
    collect("Evidence", 1);
    waitForText("Christmas/EscapeNow", 1);
    walkTo(road);
    EXPECT_EQ(prefs::getInt(prefKeys::christmasMissionComplete), 1);
    expectEnding("Depot/end/evidence");
}

TEST_F(Christmas, TheCountdownRunsOutOnAPlayerWhoKeepsBeingCaught) {
    begin(Controls::KeyboardAndMouse, 1);
    openShed();
    digOutToolShed();
    // No fixed count, because a catch may break the loop off: started again, it takes only the
    // pieces that are still there.
    persist([this] {
        while (findObject("Evidence")) use("Evidence");
    });
    waitForText("Christmas/30SecondsLeft");
    snapshot("countdown");
    // Each round lets the boss take him and waits until play can go on, until the countdown
    // reaches 0 or "Continue" is offered.
    while (game().tiempoSalir > 0 && !canChoose("Continue")) {
        walkIntoBoss();
        waitUntil("the catch's end", [this] {
            return dealWithInterruption(), hasControl() || game().tiempoSalir == 0 || canChoose("Continue");
        });
    }
    waitForText("Depot/late1", 10);
    snapshot("too-late");
    waitForText("Depot/late3", 10);
    expectEnding("Christmas/GameOver");
    // Reaching an end by running out of time must not be saved as a completed mission.
    EXPECT_EQ(prefs::getInt(prefKeys::christmasMissionComplete), 0);
}

TEST_F(Christmas, BurningAWorkerIsTheFirstBadEnding) {
    begin(Controls::Gamepad, 0);
    openShed();
    digOutToolShed();
    fetchFlamethrower();
    approach("Worker1");
    flame(findObject("Worker1")->position() + kUp * 1.3f, [] { return flamethrower().isGameOver; });
    stepSeconds(1.2f);
    snapshot("burning");
    waitForText("Bad ending #1", 5);
    waitForText("Santa/goBad", 1);
    waitForText("Depot/burnt2", 12);
    snapshot("aftermath");
    waitForText("Depot/end/worker", 8);
    expectEnding("Depot/end/worker");
}

TEST_F(Christmas, BurningASnowmanIsTheSecond) {
    begin(Controls::Touch, 0);
    openShed();
    digOutToolShed();
    fetchFlamethrower();
    walkTo(level().marker("snowman.3").pointAt(kForward * 2.5f));
    flame(level().marker("snowman.3").position + kUp, [] { return flamethrower().isGameOver; });
    // Control has to be gone as soon as flame returns, before the first text of the ending is
    // waited for.
    EXPECT_FALSE(hasControl());
    stepSeconds(1.6f);
    snapshot("burning");
    waitForText("Bad ending #2", 5);
    waitForText("Santa/goBad2", 1);
    waitForText("Depot/melted3", 14);
    snapshot("aftermath");
    waitForText("Depot/end/snowman", 8);
    expectEnding("Depot/end/snowman");
}

TEST_F(Christmas, ThreeCatchesAreGameOverAndWhatHeCarriedLiesWhereHeFell) {
    begin(Controls::KeyboardAndMouse, 3);
    openShed();
    persist([this] { use("Snowboard"); });
    while (!canChoose("GiveUp")) {
        walkIntoBoss();
        // Place and burden are read straight after the catch, before the next day moves him. A
        // snowboard that cannot be found by name is taken to be in his hands.
        const Vec3 fell = feet();
        const bool wasCarrying = !findObject("Snowboard");
        stepSeconds(1.5f);
        snapshot("catch");
        waitUntil("the next day", [this] { return dealWithInterruption(), hasControl() || canChoose("GiveUp"); });
        // The check needs a catch with the board in hand and a day after it. He does not pick the
        // board up again, so later rounds skip it.
        if (!wasCarrying || !hasControl()) continue;
        EXPECT_EQ(level().roomAt(feet() + kUp), "lodge");
        EXPECT_LT(distance(findObject("Snowboard")->position(), fell), 3);
    }
    choose("GiveUp");
    waitForText("Santa/endingloser");
    expectEnding("Stage/gameOver");
}

TEST_F(Christmas, EachHintLeadsToItsTargetOrToWhatBarsTheWay) {
    /// What the line has to end at.
    const auto expectWayTo = [this](const std::string& hint, Vec3 goal) {
        expectGuideLineTo("Depot/hint/" + hint, goal);
    };
    const auto placeOf = [](const char* marker) { return level().marker(marker).position; };

    begin(Controls::KeyboardAndMouse, 0);
    choose("Hints");
    snapshot("hints");
    choose("Close");
    expectWayTo("shedKey", findObject("CarConsole")->position());
    expectWayTo("node1", placeOf("door.shed"));
    EXPECT_TRUE(hands::findShownText(translate("Depot/hint/barred")));
    // This hint answers with a text, so it is not asked through expectWayTo, which looks for a
    // line.
    askForHint("Depot/hint/hammer");
    waitForText("Santa/hitSantax", 1);

    openShed();
    expectWayTo("snowboard", placeOf("snowboard"));
    snapshot("way");
    expectWayTo("crowbar", placeOf("drift"));
    expectWayTo("cabinet", placeOf("key-cabinet"));
    expectWayTo("fuelKey", placeOf("key-cabinet"));
    expectWayTo("safe", placeOf("safe"));
    expectWayTo("code", placeOf("safe-code"));
    expectWayTo("pass", placeOf("safe"));
    digOutToolShed();
    // The same hint leads elsewhere as the way opens: "crowbar" ended at the drift until that was
    // dug away. In the same manner "pass" moves from the safe to the centre's door, and "barrels"
    // from the ice wall to the first barrel.
    expectWayTo("crowbar", placeOf("crowbar"));
    fetchFlamethrower();
    expectWayTo("barrels", placeOf("ice-wall"));
    fetchPass();
    meltIce("IceWall");
    expectWayTo("pass", placeOf("door.centre"));
    unlockCentre();
    walkTo(placeOf("waypoint.yard"));
    expectWayTo("barrels", placeOf("barrel.1"));
    expectWayTo("tanks", placeOf("tank.1.spot"));
    expectWayTo("detonator1", placeOf("detonator.1"));
    expectWayTo("detonator2", placeOf("detonator.2"));
    expectWayTo("detonator3", placeOf("straw-heap"));
    // The formatted name is a temporary, but it lives until the whole expression has ended, so the
    // pointer from c_str holds while placeOf uses it.
    for (const char* node : {"1", "2", "3"})
        expectWayTo(fmt::format("node{}", node), placeOf(fmt::format("node.{}", node).c_str()));
}

}  // namespace
}  // namespace vant

/*
 * Tests what takes the player elsewhere: the elevator, the teleport, the spiral mazes and the
 * escape car. The tests judge a trip by where his soles end up and by when he has control again,
 * since control is taken away during a ride. Catches, bosses and day counts are forced by setting
 * fields or calling game methods, so that each can fall at a chosen moment. MazeTest adds a
 * fixture for the maze tests, with one helper for the way in and one for the way out.
 */
#include "common/tags.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GestorPistas.h"
#include "flow/level/CarGestion.h"
#include "flow/level/GestorHaldoracion.h"
#include "frontend/adverts/AdsGestion.h"
#include "platform/cutscene/script.h"
#include "platform/log.h"
#include "player/camera/CamController.h"
#include "player/core/Salud.h"
#include "player/ui/UIEffects.h"
#include "puzzles/effects/QuitaLightBeam.h"
#include "puzzles/machines/ControlAscensor.h"
#include "puzzles/machines/ControlTelePort.h"
#include "puzzles/maze/ControlSpiral.h"
#include "puzzles/puzzle_test.h"
#include "scenes/kit/puzzles/cars.h"
#include "scenes/kit/puzzles/elevator.h"
#include "scenes/kit/puzzles/mazes.h"
#include "scenes/kit/puzzles/teleport.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

/// The cabin stands beyond the end of the hall's floor, and its lower landing 6 m down.
constexpr Vec3 kUpperDoorway{9, 0, kWallZ}, kLowerDoorway{9, -6, kWallZ};

// The slab's top is at the lower landing's height of -6, and it reaches from the doorway 6 m back
// under the hall's floor, so the rider has ground to step out on.
ControlAscensor& addElevatorByWall(const LevelStage& stage) {
    addBlock(kLowerDoorway + Vec3(0, -0.5f, -3), {6, 1, 6});
    return addElevator(*stage.game, {kUpperDoorway, {0, 180, 0}}, kLowerDoorway);
}

TEST_P(PuzzleOnEachDevice, TheElevatorCarriesAPlayerWhoIsNotHuntedDownAndBack) {
    Ref<ControlAscensor> elevator;
    begin([&] { elevator = addElevatorByWall(stage); });
    // Pressing acts on what he looks at, so he is turned to the button each time, wherever the
    // ride has left him.
    const auto pressButton = [&] {
        face(findObject("ElevatorButton")->position());
        press(Verb::Use);
    };
    walkTo(kUpperDoorway - kForward * 3.0f);
    face(kUpperDoorway + kUp * 1.5f);
    snapshot("landing");
    walkStraightTo(kUpperDoorway + kForward * 1.3f);

    // With this flag off the elevator refuses to start and tells him why, and activa shows that
    // nothing has begun.
    stage.director->mePuedoEsconde = false;
    pressButton();
    EXPECT_TRUE(showsHint("noVisible"));
    EXPECT_FALSE(elevator->activa);
    stage.director->mePuedoEsconde = true;
    snapshot("inside");

    pressButton();
    // Timed from the press until he has control, which he gets before the doors are done; that is
    // why the walk out waits for activa as well.
    const float plainRide = secondsUntil([&] { return hasControl(); });
    EXPECT_NEAR(soles().y, kLowerDoorway.y, 0.1);
    EXPECT_FALSE(elevator->firstFloor);
    waitUntil("the doors", [&] { return !elevator->activa; });
    // Walks out and back in, which shows that the lower doors let him through in both directions.
    walkStraightTo(kLowerDoorway - kForward * 1.5f);
    EXPECT_NEAR(soles().y, kLowerDoorway.y, 0.1);
    walkStraightTo(kLowerDoorway + kForward * 1.3f);

    // After this call the next ride is 2.5 times as fast: one that took 10 seconds would take 4.
    stage.adverts->ConfirmoElevator();
    pressButton();
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), plainRide / 2.5f, 0.25);
    EXPECT_NEAR(soles().y, kUpperDoorway.y, 0.1);
    EXPECT_TRUE(elevator->firstFloor);
}

TEST_F(PuzzleTest, ACabinThatTheBossSendsBackKeepsItsRiderAndKnowsItsFloor) {
    Ref<ControlAscensor> elevator;
    begin([&] { elevator = addElevatorByWall(stage); });
    walkTo(kUpperDoorway - kForward * 2.0f);
    walkStraightTo(kUpperDoorway + kForward * 1.3f);
    face(findObject("ElevatorButton")->position());
    press(Verb::Use);
    // The ride is 6 m long, so at -3 the cabin is clearly between the floors.
    waitUntil("half the way", [&] { return soles().y < -3; });

    // No real boss is needed. An object with the Boss tag, a body and a small trigger next to the
    // rider is enough to turn the cabin round.
    Object& boss = createObject("Boss", soles() + Vec3(0.6f, 1, 0));
    boss.tag = tags::Boss;
    boss.add<Body>(true);
    boss.add<SphereCollider>(0.2f).setTrigger(true);
    waitUntil("the doors", [&] { return !elevator->activa; });
    // The tolerance is 1 mm, so the cabin must be back at its place exactly and not just near it.
    // A leftover offset would shift the rides that follow.
    EXPECT_THAT(elevator->object().position(), IsNear(kUpperDoorway, 0.001));
    EXPECT_TRUE(elevator->firstFloor);
    EXPECT_NEAR(soles().y, 0, 0.1);

    // The boss has to go first, since he stands in the shaft and would meet the cabin again on its
    // way down.
    destroy(boss);
    stepSeconds(0.2f);
    press(Verb::Use);
    waitForControl();
    EXPECT_NEAR(soles().y, kLowerDoorway.y, 0.1);
}

TEST_F(PuzzleTest, TheCabinDoesNotDragACaughtRiderAwayFromTheStartPoint) {
    begin([&] { addElevatorByWall(stage); });
    walkTo(kUpperDoorway - kForward * 2.0f);
    walkStraightTo(kUpperDoorway + kForward * 1.3f);
    face(findObject("ElevatorButton")->position());
    press(Verb::Use);
    // The catch comes right after the press, while the cabin is on the move. The new day puts the
    // rider at the origin, and the cabin, which may still be moving, must not carry him along.
    stage.game->SecuenDead();
    stepSeconds(1);
    stage.player.health->MueroRestart();
    stepSeconds(4);
    EXPECT_THAT(soles(), IsNear(Vec3(0), 0.1));
}

TEST_F(PuzzleTest, ACallButtonFetchesTheCabinAndTheShaftIsShutWhileItIsAway) {
    Ref<ControlAscensor> elevator;
    begin([&] { elevator = addElevatorByWall(stage); });
    // Sends the cabin down without a rider, so that the upper landing is left with an empty shaft.
    elevator->VenPlantaB();
    waitUntil("the cabin to leave", [&] { return !elevator->activa; });
    walkTo(kUpperDoorway - kForward * 2.0f);
    // The shut doors stop him, where an open shaft would let him walk in and fall.
    EXPECT_THROW(walkStraightTo(kUpperDoorway + kForward), Stuck);
    use("CallUpper");
    snapshot("shut");
    waitUntil("the cabin", [&] { return !elevator->activa; });
    walkStraightTo(kUpperDoorway + kForward);
    EXPECT_NEAR(soles().y, 0, 0.1);
}

TEST_P(PuzzleOnEachDevice, TheTeleportTakesThePlayerWhereHisCardsAllow) {
    constexpr Vec3 kOfficePad{0, 0, 2.6f}, kBasePad{-12, 0, -10};
    Ref<ControlTelePort> terminal;
    begin([&] {
        auto& base = createObject("Base").add<GestorHaldoracion>();
        base.viajeHald = base.noBateri = createObject("Signs");
        // This hall has no real base, so one empty object serves both fields.
        terminal = addTeleport(*stage.game, {kOfficePad, {0, 180, 0}}, kBasePad);
        for (const CutsceneSlot trip : {&GesTimeLine::cinePorting, &GesTimeLine::cineHaldBack}) {
            // Both trips get the same ending, FinTeleport2 and then SecuenVivo. The tests then
            // wait for his control and look at where he stands.
            addCutscene(stage, trip, Cutscene(5), {.ending = [this] {
                            stage.game->FinTeleport2();
                            stage.game->SecuenVivo();
                        }});
        }
        addCutscene(stage, &GesTimeLine::finVarnoten, Cutscene(3));
    });
    const auto travel = [&](const char* console, const char* destination) {
        use(console);
        snapshot("menu");
        choose(destination);
        stepFrames(2);
    };
    walkTo({0, 0, -1.5f});
    face(kOfficePad + kUp * 1.3f);
    snapshot("pad");
    // The two refusals differ: the base needs a card that he doesn't have, while the office is
    // where he already is.
    travel("OfficeTeleport", "ToBase");
    EXPECT_TRUE(showsHint("nnedthisCard"));
    travel("OfficeTeleport", "ToOffice");
    EXPECT_TRUE(showsHint("destinoNO"));

    // With this card the same choice that was refused above now works, and so does the way back.
    terminal->cogidoTele();
    travel("OfficeTeleport", "ToBase");
    waitForControl();
    EXPECT_THAT(soles(), IsNear(kBasePad, 0.3));
    travel("BaseTeleport", "ToOffice");
    waitForControl();
    EXPECT_THAT(soles(), IsNear(kOfficePad, 0.3));

    // The freedom trip has two conditions. Its card alone gives a hint, and the cutscene starts
    // once detonado is set as well.
    terminal->tenVarno = true;
    travel("OfficeTeleport", "ToFreedom");
    EXPECT_TRUE(showsHint("firstBomb"));
    stage.game->detonado = true;
    travel("OfficeTeleport", "ToFreedom");
    EXPECT_TRUE(stage.game->enCinematica);
    EXPECT_FALSE(canChoose("ToFreedom"));
}

class MazeTest : public PuzzleTest {
protected:
    static constexpr Vec3 kSpiral{0, 0, 2.2f}, kMazeStart{-10, 0, -10};

    void SetUp() override {
        begin([this] {
            addSpiralZone(kSpiral);
            // Both mazes share their start and differ in the x of their last place, so
            // fallIntoMaze can check a single point whichever maze he lands in.
            const auto maze = [](float x) { return MazePlaces{createObject("Maze"), kMazeStart, {x, 0, -14}}; };
            addMazes(*stage.game, maze(-9), maze(-11));
        });
    }

    void fallIntoMaze() {
        walkTo(kSpiral);
        stepSeconds(0.7f);
        snapshot("hypnotised");
        // Waits for the place and then for control, since he arrives before he can move. The field
        // of view must be near normal again by then, so the spiral's effect hasn't come along.
        waitUntil("the maze", [this] { return distance(soles(), kMazeStart) < 0.3f; });
        waitForControl();
        EXPECT_NEAR(stage.player.view->fieldOfView, CamController::kNormalFieldOfView, 5);
    }

    void waitForTheMorning() {
        // Being near the start isn't enough: he also needs control, and the death sequence must be
        // over.
        waitUntil("the start point",
                  [this] { return length(soles()) < 0.3f && hasControl() && !stage.player.health->muriendo; });
        // The maze and the black screen are cleared away later than the player is moved, so they
        // get 10 more seconds.
        stepSeconds(10);
        EXPECT_FALSE(findObject("Maze"));
        EXPECT_EQ(stage.game->mGesPistas->CinemaFondo->canvasGroup->alpha, 0);
    }
};

TEST_F(MazeTest, SteppingOffASpiralInTimeEndsTheHypnosis) {
    face(kSpiral);
    snapshot("spiral");
    // Stops 0.9 m short of the centre, which is close enough to set the spiral off. Stepping back
    // then has to cancel it, and 15 seconds are left for a maze that must not come.
    walkStraightTo(kSpiral - kForward * 0.9f);
    EXPECT_TRUE(findComponent<ControlSpiral>()->spiral->isActive());
    steer({0, -1}, 1);
    stepSeconds(15);
    EXPECT_FALSE(findObject("Maze"));
    EXPECT_NEAR(stage.player.view->fieldOfView, CamController::kNormalFieldOfView, 1);
}

TEST_F(MazeTest, AnEscapeCostsNoDayEvenAfterTheContinue) {
    for (const bool hasContinued : {false, true}) {
        stage.game->usadoContinue = hasContinued;
        // Sets the game's day and keeps the same number for the check: day 4 after the continue,
        // day 1 without it. The second round guards against a game over on a late day.
        const int day = stage.game->jugadas = hasContinued ? 4 : 1;
        fallIntoMaze();
        face(findObject("MazeExit")->position());
        snapshot("exit");
        walkTo("MazeExit");
        waitForTheMorning();
        EXPECT_EQ(stage.game->jugadas, day);
        EXPECT_FALSE(stage.game->gameOver);
    }
}

TEST_F(MazeTest, RunningOutOfTimeCostsADay) {
    fallIntoMaze();
    // The time limit is 45 seconds, counted from when he has control in the maze. Losing control
    // marks its end.
    EXPECT_NEAR(secondsUntil([this] { return !hasControl(); }), 45, 0.5);
    waitForTheMorning();
    // The game began on day 1, so running out of time costs one day, unlike an escape.
    EXPECT_EQ(stage.game->jugadas, 2);
}

TEST_P(PuzzleOnEachDevice, OnlyTheEscapeCarOpensAndDrivingItToTheExitEndsTheGame) {
    Ref<CarGestion> cars;
    begin([&] {
        GameGestor& game = *stage.game;
        cars = game.object().getOrAdd<CarGestion>();
        // One object far behind the hall serves three fields, since the test doesn't look at the
        // car park itself.
        game.camParking = game.posParki = cars->FalsoCar = createObject("CarPark", {15, 0, -30});
        game.mQuitaLight = game.object().add<QuitaLightBeam>();
        addCutscene(stage, &GesTimeLine::finVideoCar, Cutscene(30));
        addCar(*cars, {{-2, 0, -5}, {0, 180, 0}}, 0xb03028);
        addCar(*cars, {{2, 0, -5}, {0, 180, 0}}, 0x2860a8);
        addCarExit({0, 1, -30}, {30, 2, 2});
    });
    // actCar says which of the two cars is the right one. The test reads it and doesn't assume an
    // index.
    Object& car = cars->CtrlCoches[cars->actCar]->object();
    face({0, 0.6f, -5});
    snapshot("parked");
    give(eInventoryItems::KEYCOCHE);
    // With two cars 1 - actCar is the other one: 0 gives 1 and 1 gives 0. He has the key, so it is
    // the car that refuses him.
    use(cars->CtrlCoches[1 - cars->actCar]);
    EXPECT_TRUE(hasControl());

    use(car);
    steer({0, 1}, 1.5f);
    steer({0.5f, 0.5f}, 0.6f);
    snapshot("driving");
    // The car starts at a yaw of 180, so a positive difference means that it has turned right, as
    // it was steered.
    EXPECT_GT(deltaAngle(180, car.angles().y), 5);
    EXPECT_LT(distance(stage.player.camera->object().position(), car.position()), 6);
    // With nothing held the car must come to rest by itself before he gets out.
    stepSeconds(4);
    EXPECT_LT(length(car.get<Body>()->velocity()), 0.1f);
    choose("LeaveCar");
    stepSeconds(0.5f);
    EXPECT_TRUE(hasControl());
    EXPECT_LT(distance(soles(), car.position()), 2);

    use(car);
    // The exit lies 25 m ahead of the car's first place and is 30 m wide, so the earlier turn
    // doesn't make the car pass beside it.
    steer({0, 1}, 7);
    EXPECT_TRUE(stage.game->enCinematica);
    EXPECT_TRUE(wasLogged(LogLevel::Information, "Partida finalizada"));
}

}  // namespace
}  // namespace vant

/*
 * Tests the scripted sequences of the office, such as the workers' flight, the alarm, the boss's
 * coffee, the mazes, the teleport and the escape by car. Each test furnishes only the objects its
 * sequence touches, calls the method that starts it and measures in simulated seconds when the
 * next stage is reached. Many sequences continue from the ending of a cutscene, so the tests
 * connect those endings to the game's methods themselves. Where a sequence switches something on
 * or off, the object is first put into the opposite state.
 */
#include "flow/stage_test.h"

#include "common/tags.h"
#include "flow/level/CarGestion.h"
#include "flow/level/GestorHaldoracion.h"
#include "platform/audio.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/core/TarnCore.h"
#include "player/interaction/TarnEventTrigger.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "player/movement/ControlPlayer.h"
#include "puzzles/cars/SimpleCarController.h"
#include "puzzles/effects/QuitaLightBeam.h"
#include "puzzles/machines/ControlTelePort.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/puzzles/cars.h"
#include "scenes/kit/puzzles/mazes.h"
#include "scenes/kit/puzzles/teleport.h"

namespace vant {

namespace {

using OfficeSequences = StageTest;

TEST_F(OfficeSequences, WorkersStandUpAndRunOutInTurnEvenWithTooFewExits) {
    play(LevelKind::Office);
    for (int i = 0; i < 5; ++i) {
        game().workers.emplace_back(createObject("Worker").add<Animator>().object());
        // Five workers but four exits, so the last worker has nowhere to go.
        if (i < 4) game().Possalidas.emplace_back(createObject("Exit", {i, 0, 9}));
    }
    const Ref<Animator> last = game().workers.back()->get<Animator>();
    game().QuitoSpiral();
    // The last worker stands up after four gaps between neighbours, 1.2 seconds in all. Running
    // below follows the same order with shorter gaps, 0.4 seconds in all.
    EXPECT_NEAR(secondsUntil([&] { return last->isTriggerSet("enPie"); }), 1.2f, kSlack);

    game().Correr();
    expectError("5 workers but only 4 exit points");
    EXPECT_NEAR(secondsUntil([&] { return last->isTriggerSet("acorrer"); }), 0.4f, kSlack);
    EXPECT_EQ(game().workers[3]->position(), Vec3(3, 0, 9));
    // The worker without an exit is still switched off with the others, so nobody is left standing
    // in the office.
    EXPECT_NEAR(secondsUntil([&] { return !last->object().isActive(); }), 6, kSlack);
    EXPECT_FALSE(game().workers.front()->isActive());
}

TEST_F(OfficeSequences, TheAlarmSoundsEveryFiveSecondsUntilItIsSilenced) {
    play(LevelKind::Office, [&] {
        // One barrier serves as both the safe door and the blocked way out, so the check on
        // blockSalida covers the shared object.
        game().puertaSegura = game().blockSalida = createObject("Barrier");
        game().Alarma = createObject("Siren").add<AudioSource>();
        game().Alarma->clip = "Alarm";
        addCutscene(stage, &GesTimeLine::videoAlarm, script(3), {.ending = calls(stage.game, &GameGestor::FinAlarma)});
    });
    game().FinLiberar();
    EXPECT_FALSE(game().blockSalida->isActive());
    // Three alarms five seconds apart fit into 10.3 seconds only if the first sounds almost at
    // once: at about 0, 5 and 10.
    stepSeconds(10.3f);
    EXPECT_EQ(audio::timesPlayed("Alarm"), 3);
    game().QuitaAlarma();
    // Longer than one interval, so an alarm that was still running would be counted.
    stepSeconds(6);
    EXPECT_EQ(audio::timesPlayed("Alarm"), 3);
}

TEST_F(OfficeSequences, TheFallenCleanerOpensTheLevelAndSetsEverybodyOnPatrol) {
    play(LevelKind::Office, [&] {
        addBoss();
        stage.director->Secre = addHunter({.name = "Secretary", .at = {-15, 0, 15}}).mind;
        stage.director->impresora = createObject("Printer", {-10, 0, 15});
        stage.player.core->puntMeet = addStandingPoint("Meeting", {7, 0, -7});
        game().deactChapter1 = {createObject("Barrier")};
        game().doorsOpen = {addUsable({0, 9, 0}, Vec3(1), {.needs = eInventoryItems::KEY1})};
    });
    game().TiradoCleaner();
    // The meeting point is at x = 7, so passing 6 shows that the player has been moved there.
    EXPECT_NEAR(secondsUntil([&] { return player().position().x > 6; }), 2, kSlack);
    EXPECT_FALSE(game().deactChapter1[0]->isActive() || game().doorsOpen[0]->requiereObjetoInventario);
    EXPECT_EQ(boss().currentState, boss().StPatrol);
    // Compared with the boss's patrol state, since both hunters use the same state.
    EXPECT_EQ(stage.director->Secre->currentState, boss().StPatrol);
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 1, kSlack);
    EXPECT_TRUE(showsHint("ChooseWay"));
}

TEST_F(OfficeSequences, TheEnvoyIsHiddenForTheLengthOfEachOfHisCutscenes) {
    play(LevelKind::Office, [&] {
        createObject("Base").add<GestorHaldoracion>().skinNpc = createObject("Envoy").add<MeshRenderer>();
        for (const CutsceneSlot slot : {&GesTimeLine::cineVarnotencia, &GesTimeLine::cineBombaDone}) {
            addCutscene(stage, slot, script(3), {.ending = returnsToPlay(stage)});
        }
    });
    GestorHaldoracion& base = *GestorHaldoracion::Instance;
    base.CineVarno();
    // He comes back after 35 seconds, and after 15 in the second case, though both scripts here
    // are far shorter: the time doesn't follow the script's length. Had he never been hidden, the
    // wait would be close to zero and the check would fail.
    EXPECT_NEAR(secondsUntil([&] { return bool(base.skinNpc->enabled); }), 35, kSlack);
    base.BombaMaked();
    EXPECT_NEAR(secondsUntil([&] { return bool(base.skinNpc->enabled); }), 15, kSlack);
}

TEST_F(OfficeSequences, CoffeeBringsTheBossWhoSitsAndLeavesHisPass) {
    Ref<JumpBoss> drinker;
    play(LevelKind::Office, [&] {
        drinker = addBoss();
        stage.director->cafetera = createObject("Machine", {12, 0, 12});
        stage.director->sillaPosition = createObject("Chair", {12, 0, 8});
        // The trigger around the coffee machine starts unarmed and reacts only to the boss, so
        // nothing happens there until he has been sent for coffee. Its event then starts his first
        // step.
        auto& stand = addTrigger({12, 1, 12}, Vec3(2), {.armed = false, .targetTag = tags::Boss});
        stand.ActivationEvent.add(drinker, &JumpBoss::Paso1Cafe);
        // The director and the boss must hold the same trigger, as both take part in the sequence.
        stage.director->trCafe = drinker->trigerCafe = stand;
        drinker->PaseSeguridad = createObject("Pass");
        drinker->PaseSeguridad->setActive(false);
    });
    stage.director->BossCafeQuiere();
    EXPECT_NEAR(secondsUntil([&] { return showsHint("jefeCafe"); }), 0.7f, kSlack);
    // A second request while the first is running is refused with a hint of its own.
    stage.director->BossCafeQuiere();
    EXPECT_TRUE(showsHint("nopuedeIr"));
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 4.5f, kSlack);

    ASSERT_TRUE(stepUntil([&] { return drinker->sentadoCoffe; }));
    // He has to end at the chair, not at the machine four units away.
    EXPECT_THAT(boss().object().position(), IsNear(Vec3(12, 0, 8), 0.1f));
    EXPECT_TRUE(drinker->TazaBoss->isActive());
    ASSERT_TRUE(stepUntil([&] { return drinker->PaseSeguridad->isActive(); }));
    EXPECT_TRUE(showsHint("pistaPase"));
    // Once the pass has been left behind he goes back to patrolling, and his cup is put away.
    EXPECT_EQ(boss().currentState, boss().StPatrol);
    EXPECT_FALSE(drinker->TazaBoss->isActive());
}

TEST_F(OfficeSequences, AMazeThatIsNotLeftWithinFortyFiveSecondsCostsTheDay) {
    play(LevelKind::Office, [&] {
        // Both mazes share the place (9, 0, 9), so the check for x above 8 holds whichever of them
        // is chosen.
        addMazes(game(), {createObject("Maze"), {9, 0, 9}, {15, 0, 9}}, {createObject("Maze"), {9, 0, 9}, {15, 0, 15}});
    });
    stage.player.movement->SacaEspiral(true);
    ASSERT_TRUE(stepUntil([&] { return !hasControl(); }, 5));
    EXPECT_NEAR(secondsUntil([&] { return player().position().x > 8; }), 1, kSlack);
    EXPECT_EQ(game().diaEmpezado->text, translate("scary1"));
    waitForControl();
    // The 45 seconds are displayed as 44 down to 0.
    EXPECT_EQ(game().tempSecon->text, "00:44");
    EXPECT_NEAR(secondsUntil([&] { return !hasControl(); }), 45, kSlack);
    // The day counter going from 1 to 2 is the price of staying too long.
    EXPECT_TRUE(stepUntil([&] { return game().jugadas == 2; }, 5));
}

TEST_F(OfficeSequences, AnEscapeCountsFromFiftyEightUntilHeIsOut) {
    play(LevelKind::Office, [&] { game().destHaldX = createObject("Destination"); });
    game().Contador();
    EXPECT_EQ(game().tempSecon->text, "00:58");
    // Unlike Contador2, this countdown leaves detonado unset, so it is an escape and not the bomb.
    EXPECT_FALSE(game().destHaldX->isActive() || game().detonado);
    // The extra half second keeps the reading away from a change of number: 58 less 10 is 48.
    stepSeconds(10.5f);
    EXPECT_EQ(game().tempSecon->text, "00:48");
    EXPECT_TRUE(showsHint("escapMSh"));
    game().QuitaJugada();
    // Two more seconds would let a countdown that was still running write its text again.
    stepSeconds(2);
    EXPECT_EQ(game().tempSecon->text, "");
}

TEST_F(OfficeSequences, TheWayBackFromTheBaseTakesThreeSecondsAndShowsTheEmptyBattery) {
    Ref<GestorHaldoracion> base;
    play(LevelKind::Office, [&] {
        addTeleport(game(), {5, 0, -10}, {-10, 0, -10});
        base = createObject("Base").add<GestorHaldoracion>();
        base->viajeHald = createObject("Trip");
        base->noBateri = createObject("Battery");
        base->noBateri->setActive(false);
        addCutscene(stage, &GesTimeLine::cineHaldBack, script(5),
                    {.ending = calls(stage.game, &GameGestor::FinTeleport2)});
    });
    // Sets where the teleport is before the trip begins, as the ride's direction depends on it.
    game().miTeleport->posActual = ControlTelePort::kOffice;
    game().CineHald();
    EXPECT_NEAR(secondsUntil([&] { return base->noBateri->isActive(); }), 1.5f, kSlack);
    EXPECT_FALSE(base->viajeHald->isActive());
    // The battery notice comes halfway, at 1.5 seconds, and the player arrives 1.5 seconds later
    // near x = 5.
    EXPECT_NEAR(secondsUntil([&] { return player().position().x > 3; }), 1.5f, kSlack);
    waitForControl();
    EXPECT_TRUE(showsHint("destinoxy"));
    EXPECT_FALSE(game().miTeleport->viajando);
}

TEST_F(OfficeSequences, BlowingUpTheEscapeCarSetsEveryCarLoose) {
    Ref<CarGestion> cars;
    play(LevelKind::Office, [&] {
        cars = game().object().add<CarGestion>();
        for (const float x : {5.0f, 13.0f}) addCar(*cars, {x, 0, -8}, 0x808080);
    });
    // Holds all the cars still first, so that their release can be seen.
    for (const auto& car : cars->CtrlCoches) car->object().get<Body>()->setKinematic(true);
    cars->ExplotaME();
    for (const auto& car : cars->CtrlCoches) {
        EXPECT_FALSE(car->object().get<Body>()->isKinematic());
        // Every body is let loose, but only the chosen car may be driven.
        EXPECT_EQ(car->enabled, car == cars->CtrlCoches.at(cars->actCar));
    }
}

TEST_F(OfficeSequences, TheTeleportMovesThePlayerDuringItsCutscene) {
    play(LevelKind::Office, [&] {
        addTeleport(game(), {5, 0, -10}, {-10, 0, -10});
        auto& base = createObject("Base").add<GestorHaldoracion>();
        base.viajeHald = base.noBateri = createObject("Prop");
        addCutscene(stage, &GesTimeLine::cinePorting, script(5),
                    {.ending = calls(stage.game, &GameGestor::FinTeleport)});
    });
    game().miTeleport->posActual = ControlTelePort::kBase;
    game().CinePort();
    // The move happens during the five-second cutscene and not at its end. Both teleport places
    // are more than 5 units from the origin.
    EXPECT_NEAR(secondsUntil([&] { return length(flat(player().position())) > 5; }), 3, kSlack);
    waitForControl();
    stepSeconds(4);
    // Neither value can hide behind the other as long as they aren't negative: a sum of 0 means
    // that the picture is clear again.
    EXPECT_EQ(overlay() + cinemaBackground(), 0);
    // The trip must not cost a day.
    EXPECT_EQ(game().jugadas, 1);
}

TEST_F(OfficeSequences, OneCarOpensCanBeLeftAgainAndEndsTheRunAtTheExit) {
    prefs::setInt(prefKeys::Dificil, 3);
    Ref<CarGestion> cars;
    play(LevelKind::Office, [&] {
        cars = game().object().add<CarGestion>();
        for (const float x : {5.0f, 9.0f, 13.0f}) addCar(*cars, {x, 0, -8}, 0x808080);
        game().camParking = game().posParki = createObject("Viewpoint", {9, 3, -14});
        cars->FalsoCar = createObject("Street", {-9, 1, -14});
        game().mQuitaLight = createObject("Beams").add<QuitaLightBeam>();
        addCutscene(stage, &GesTimeLine::finVideoCar, script(3), {.ending = endsRunWith(stage, "endOk")});
    });
    const auto takesKey = [](const auto& door) { return door->requiredItemType == eInventoryItems::KEYCOCHE; };
    // Exactly one of the three cars takes the key, and the next check ties it to actCar, the index
    // that the rest of the test relies on.
    EXPECT_EQ(std::ranges::count_if(cars->TarnActCoches, takesKey), 1);
    EXPECT_TRUE(takesKey(cars->TarnActCoches.at(cars->actCar)));

    const Ref<SimpleCarController> car = cars->CtrlCoches.at(cars->actCar);
    cars->ActivaCar();
    EXPECT_EQ(car->object().tag, tags::Coche);
    // While driving, the player is on a layer of his own, and fog and the menu button are off.
    // Leaving the car has to undo this, or the player would walk on with the driver's settings.
    EXPECT_EQ(player().layer(), layers::Driver);
    EXPECT_FALSE(fog().enabled || game().btnMenu->isActive());

    // Lets the game run with the player in the car before Q asks to get out.
    stepFrames(2);
    hands::press(Key::Q);
    EXPECT_FALSE(car->enabled || audio::isPlaying("carRun"));
    EXPECT_TRUE(fog().enabled && game().btnMenu->isActive() && hasControl());
    EXPECT_EQ(player().tag, tags::Player);

    // Getting in a second time proves that leaving the car has reset what entering needs.
    cars->ActivaCar();
    game().FinSalidaCoche();
    // At the exit the car is moved to the street marker, and the run ends with the car cutscene.
    EXPECT_EQ(car->object().position(), cars->FalsoCar->position());
    EXPECT_TRUE(stage.cinema->finVideoCar->isPlaying());
    EXPECT_FALSE(game().btnSalirCar->isActive() || game().isGameRunning);
}

}  // namespace

}  // namespace vant

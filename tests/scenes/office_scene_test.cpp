/*
 * Plays the office and the hive through the game's own scene loading and checks what happens when
 * two events overlap: a catch and a cutscene, a way out of the maze and a death, the eye's end and
 * a hiding place, a dropped doll and a moving lift. beginDay brings each test to the first day
 * with the player free; then the tests call the game's managers directly and step until a flag,
 * the day count or the player's layer shows the outcome. Tests with several cases restart the
 * world before each, so no state is carried over.
 */
#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/level.h"
#include "platform/navigation/nav_agent.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/scheduler.h"
#include "player/core/Salud.h"
#include "player/core/TarnCore.h"
#include "player/interaction/InteractableDockScript.h"
#include "player/interaction/InteractablePickupScript.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "puzzles/hive/GestorCables.h"
#include "puzzles/machines/ControlAscensor.h"
#include "puzzles/maze/GestorLaberinto.h"
#include "scenes/catalog.h"
#include "scenes/hive/hive.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {
namespace {

/// The office building's shipped levels, the office itself and the hive, played from the first day.
class OfficeScene : public WorldTest {
protected:
    // The preferences come first, since the scene is loaded with them: chapter 0 gives the office,
    // kHiveChapter the hive. It returns once the first day runs and the player can act.
    void beginDay(int difficulty, int chapter = 0) {
        prefs::setInt(prefKeys::Rated, 1);
        prefs::setInt(prefKeys::Dificil, difficulty);
        prefs::setInt(prefKeys::nCapitulo, chapter);
        registerGameScenes();
        loadScene(sceneNames::Escena);
        stepSeconds(2);
        hands::press(Key::Space);
        // Instance is checked first because game() dereferences it, and it may still be null while
        // the scene starts.
        ASSERT_TRUE(stepUntil([] { return GameGestor::Instance && game().jugadas == 1 && isFree(); }, 60));
    }
    /// Leaves him one day: the next catch that costs one ends the run.
    static void spendAllButTheLastDay() {
        game().jugadas = game().vidas;
        // Marks the continue as used, so that it cannot stand between the catch and the game over.
        game().usadoContinue = true;
    }

    /// Hypnotised, and out of his first frozen seconds in one of the mazes.
    void enterMaze() {
        game().TeleHypno();
        // A positive tiempoSalir means that the time for getting out is running.
        ASSERT_TRUE(stepUntil([] { return game().tiempoSalir > 0 && isFree(); }, 10));
    }

    static GameGestor& game() { return *GameGestor::Instance; }
    static StateController& boss() { return *GestorIA::Instance->Boss; }
    static bool isFree() {
        return InteractionManagerScript::Instance->currentInteractionState == eInteractionState::FREE;
    }
};

TEST_F(OfficeScene, TheCamerasOffCutsceneWaitsOutACatchButNotAGameOver) {
    // The alarm is switched off just before he is caught: the cutscene is due during the catch.
    for (const bool isLastDay : {false, true}) {
        // A forced advert follows a catch only above difficulty 0, so the cutscene is tried both
        // without and with one.
        for (const int difficulty : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (isLastDay ? ", last day" : ""));
            restartWorld();
            beginDay(difficulty, kHiveChapter);
            GestorCables& cables = *findComponent<GestorCables>();
            if (isLastDay) spendAllButTheLastDay();
            // The order matters: the alarm's cutscene must already be due when the catch begins.
            cables.ActivadoAlarma();
            boss().DaleKill();
            if (isLastDay) {
                ASSERT_TRUE(stepUntil([] { return game().gameOver; }, 20));
                // Long enough for a late cutscene to show itself. After a game over it must
                // neither have played nor still be waiting.
                stepSeconds(20);
                EXPECT_FALSE(cables.isCallPending("CamarasOff"));
                EXPECT_FALSE(cables.usadoCutAlarm);
            } else {
                // The catch only delays the cutscene: it plays after all, and by then the second
                // day has been counted.
                EXPECT_TRUE(stepUntil([&] { return cables.usadoCutAlarm; }, 30));
                EXPECT_TRUE(game().enCinematica);
                EXPECT_EQ(game().jugadas, 2);
            }
        }
    }
}

TEST_F(OfficeScene, NoEnemySeesOrCatchesThePlayerOnHisWayBackFromTheMaze) {
    // The boss waits at the start point, where the way back puts the player down, frozen, under the black screen,
    // until the death sequence that ends it begins the next day.
    for (const bool escaped : {true, false}) {
        SCOPED_TRACE(escaped ? "escaped" : "out of time");
        restartWorld();
        beginDay(2);
        enterMaze();
        const Object& start = *TarnCore::Instance->puntoIni;
        // Three metres from the start point and facing it, the boss would notice a player who
        // could be seen.
        boss().agent->warp(start.position() + Vec3(0, 0, 3));
        boss().object().lookAt(flat(start.position()));
        // The two ways out: reaching the exit, or having only one second left on the maze's clock.
        if (escaped) {
            game().geslab->ManejoFuera(true);
        } else {
            game().tiempoSalir = 1;
        }

        bool wasSeen = false;
        const bool hasDayBegun = stepUntil(
            [&] {
                // Gathered over every step of the wait, so that even a sighting of a single frame
                // counts.
                wasSeen |= boss().playerDetected || boss().golpeando || game().EstadoAtaque();
                // An escape must leave him on day 1, while running out of time costs a day and
                // leads to day 2.
                return game().jugadas == (escaped ? 1 : 2);
            },
            10);
        ASSERT_TRUE(hasDayBegun);
        EXPECT_FALSE(wasSeen);
        EXPECT_LT(distance(game().elPlayer->position(), start.position()), 0.1f);
        // Enemies are to find him again from here on: outside the Player layer and tag he counts
        // as hidden.
        EXPECT_EQ(game().elPlayer->layer(), layers::Player);
        EXPECT_EQ(game().elPlayer->tag, tags::Player);
    }
}

TEST_F(OfficeScene, AnEscapeThatFindsADeathUnderWayLeavesTheNextCatchToCount) {
    beginDay(2);
    enterMaze();
    // Something kills him in the maze; the new day has begun when he reaches its exit.
    Salud& health = *game().elPlayer->get<Salud>();
    // Starts the death whose sequence is still under way when the exit is reached below; muriendo
    // stays set until it is over.
    health.MuestraSangre();
    ASSERT_TRUE(stepUntil([] { return game().jugadas == 2; }, 5));
    stepSeconds(0.5f);
    // The day has already been counted for the death, and now the escape arrives on top of it.
    game().geslab->ManejoFuera(true);
    ASSERT_TRUE(stepUntil([&] { return !health.muriendo && isFree(); }, 20));
    EXPECT_EQ(game().elPlayer->layer(), layers::Player);
    EXPECT_EQ(game().elPlayer->tag, tags::Player);

    // A catch that was wrongly taken for part of the earlier death or escape would cost no day,
    // and the game over would never come.
    spendAllButTheLastDay();
    boss().DaleKill();
    EXPECT_TRUE(stepUntil([] { return game().gameOver; }, 20));
}

// Two things can hide the player at once, and the end of one must not undo the other. Hidden means
// the Default layer and no tag; visible means the Player layer and tag.
TEST_F(OfficeScene, WhenTheEyeRunsOutAHidingPlaceOrACutsceneKeepsThePlayerHiddenUntilItLetsGo) {
    enum class Hiding { Nothing, Dock, Cutscene };
    for (const Hiding hiding : {Hiding::Nothing, Hiding::Dock, Hiding::Cutscene}) {
        SCOPED_TRACE(int(hiding));
        restartWorld();
        beginDay(2);
        Object& player = *game().elPlayer;
        InteractionManagerScript& hands = *InteractionManagerScript::Instance;
        // The eye hides him for about 30 seconds: at 29.5 he must still be hidden in all three
        // cases, and at 30.5 it has run out.
        player.get<ControlPlayer>()->UsaOjo();
        if (hiding == Hiding::Dock) {
            // He docks while the eye still works, so the two overlap.
            hands.DockPlayer(*findComponent<InteractableDockScript>());
            ASSERT_TRUE(hands.currentDock);
        }
        if (hiding == Hiding::Cutscene) game().ComunCine();
        stepSeconds(29.5f);
        EXPECT_EQ(player.layer(), layers::Default);
        EXPECT_EQ(player.tag, tags::Untagged);
        stepSeconds(1);
        // With nothing else to hide him he is visible again; in the dock or the cutscene he stays
        // hidden.
        EXPECT_EQ(player.layer(), hiding == Hiding::Nothing ? layers::Player : layers::Default);

        // Leaving the dock or ending the cutscene must now bring back both layer and tag, although
        // the eye ended long before.
        if (hiding == Hiding::Dock) hands.UnDockPlayer(false);
        if (hiding == Hiding::Cutscene) game().ComunFin();
        stepSeconds(1);
        EXPECT_EQ(player.layer(), layers::Player);
        EXPECT_EQ(player.tag, tags::Player);
    }
}

TEST_F(OfficeScene, WhatIsDroppedInTheLiftRidesWithItAndStaysAtTheFloorItIsTakenTo) {
    // Dropped just before the ride, it is still settling when the cabin sets off, and the whole way down.
    // The lowest quality plays at 30 frames a second, the others at 60.
    for (const int quality : {0, 2}) {
        SCOPED_TRACE(quality);
        restartWorld();
        // Set after the restart and before the scene loads, so that the day is played at the frame
        // rate checked below.
        prefs::setInt(prefKeys::Calidad, quality);
        beginDay(0);
        ASSERT_EQ(targetFrameRate(), quality == 0 ? 30 : 60);
        ControlAscensor& elevator = *findComponent<ControlAscensor>();
        const Level& level = *findComponent<Level>();
        Object& doll = *findObject("Doll");
        InteractionManagerScript& hands = *InteractionManagerScript::Instance;
        // Puts the doll straight into his hands, without a walk to fetch it.
        hands.holdObjectFromGameLoad(*doll.get<InteractablePickupScript>());
        game().elPlayer->setPosition(level.marker("lift.top").position);
        stepSeconds(0.5f);
        hands.DropHeldObject();
        ASSERT_FALSE(hands.currentHeldObject);
        // Short on purpose: the doll has become a child of the cabin but is still settling when
        // the ride begins.
        stepSeconds(0.3f);
        ASSERT_EQ(doll.parent(), Ref(elevator.object()));

        elevator.CambiaPlanta();
        // firstFloor already turns false before the ride is over, so the wait also asks for the
        // player to be free again.
        ASSERT_TRUE(stepUntil([&] { return !elevator.firstFloor && isFree(); }, 30));
        // Ten more seconds would reveal a doll that sinks through the floor or drifts away after
        // the arrival.
        stepSeconds(10);
        EXPECT_NEAR(doll.position().y, level.marker("lift.bottom").position.y, 0.5f);
        // Height is left out here, having been checked above; within 2 of the cabin's middle the
        // doll has stayed with the lift.
        EXPECT_LT(distance(flat(doll.position()), flat(elevator.object().position())), 2);
    }
}

}  // namespace
}  // namespace vant

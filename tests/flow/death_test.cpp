/*
 * Lets the player be caught, killed or sent back and checks what it costs him and who has control
 * afterwards. playAt stores the difficulty and the advert setting before it builds the office,
 * then adds the boss and the death cutscene. Deaths come from a real catch, from die() or from
 * calls on GameGestor, and jugadas counts the days they use up. Three deaths open the continue
 * window, from which a test gives up, continues, or checks that the player stays held.
 */
#include "flow/stage_test.h"

#include "common/scene_names.h"
#include "common/tags.h"
#include "flow/cutscenes/ForceLookMe.h"
#include "flow/cutscenes/GestorCutScn.h"
#include "frontend/adverts/AdsGestion.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/navigation.h"
#include "platform/scene_loading.h"
#include "player/camera/CamController.h"
#include "player/core/Salud.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

namespace {

class Death : public StageTest {
protected:
    void playAt(int difficulty, bool withAdverts = false) {
        prefs::setInt(prefKeys::Dificil, difficulty);
        // The stored setting means no adverts, hence the negation.
        prefs::setInt(prefKeys::noads, !withAdverts);
        play(LevelKind::Office, [&] {
            jumpBoss = addBoss();
            addCutscene(stage, &GesTimeLine::cineDeadDir, script(4));
        });
    }
    // The warp comes first because the heading is worked out from the new place. Flattening the
    // target keeps him upright when the heights differ.
    void bringBossTo(Vec3 place) {
        boss().agent->warp(place);
        boss().object().lookAt(flat(player().position()));
    }
    // The third death uses up the last day and opens the window instead of starting another day.
    // The ASSERT ends this helper but not the test around it.
    void useUpTheDays() {
        for (int day = 0; day < 3; ++day) die();
        ASSERT_TRUE(game().ventanaOver->isActive());
    }
    bool showsEndButtons() const { return game().botonAMenu->isActive() && game().botonRate->isActive(); }

    Ref<JumpBoss> jumpBoss;
};

TEST_F(Death, ACatchCostsADayAndEndsWithThePlayerWhole) {
    playAt(2);
    standAt({6, 0, -6});
    bringBossTo({6, 0, 0});
    // The chase music shows that he has noticed the player, before the attack itself is awaited.
    ASSERT_TRUE(stepUntil([&] { return music::currentClip() == "Chase"; }, 1));
    EXPECT_FALSE(stage.director->mePuedoEsconde);
    ASSERT_TRUE(stepUntil([&] { return game().EstadoAtaque(); }, 5));
    EXPECT_EQ(player().tag, tags::Untagged);
    EXPECT_FALSE(hasControl());

    // These waits are consecutive: 2.4 seconds until the player is back at his start, one more
    // until the new day is announced, and 4.5 until he has control, about 7.9 seconds after the
    // catch.
    EXPECT_NEAR(secondsUntil([&] { return length(flat(player().position())) < 0.1f; }), 2.4f, kSlack);
    EXPECT_NEAR(secondsUntil([&] { return game().diaEmpezado->text == "Day 2"; }), 1, kSlack);
    EXPECT_THAT(boss().object().position(), IsNear(Vec3(18, 0, 18), 0.3f));
    EXPECT_EQ(game().pistas->text, "");
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 4.5f, kSlack);

    // The tag, the overlay and the music are read a little after control returns, when the whole
    // restart should be over.
    stepSeconds(1.1f);
    EXPECT_EQ(player().tag, tags::Player);
    EXPECT_EQ(overlay(), 0);
    EXPECT_EQ(music::currentClip(), "Jugando");
    EXPECT_TRUE(stage.player.movement->crouchEnabled);
    EXPECT_FALSE(stage.player.camera->object().parent());
    EXPECT_THAT(stage.player.camera->object().position(), IsNear(player().position(), 0.8f));
}

TEST_F(Death, DecliningTheContinuePlaysTheDeathCutsceneAndLeadsToTheMenu) {
    playAt(2);
    useUpTheDays();
    EXPECT_TRUE(showsHint("Santa/loser"));
    EXPECT_EQ(overlay(), 1);

    click("GiveUp");
    EXPECT_TRUE(game().Devuelfin());
    EXPECT_NEAR(secondsUntil([&] { return stage.cinema->cineDeadDir->isPlaying(); }), 1.5f, kSlack);
    EXPECT_TRUE(showsHint("Santa/endingloser"));
    // The four seconds are the length of the script that playAt put in the death slot.
    EXPECT_NEAR(secondsUntil([&] { return showsEndButtons(); }), 4, kSlack);
    click("BackToMenu");
    // The scene change requested by the click is given two frames to take effect.
    stepFrames(2);
    EXPECT_EQ(currentSceneName(), sceneNames::MainMenu);
}

TEST_F(Death, TheOneContinueRepeatsTheDayAndTheNextDeathIsFinal) {
    playAt(1);
    useUpTheDays();
    click("Continue");
    ASSERT_TRUE(stepUntil([&] { return game().usadoContinue; }));
    // Three deaths used days 1 to 3, so continuing leads to day 4.
    EXPECT_EQ(game().diaEmpezado->text, "Day 4");
    EXPECT_EQ(player().layer(), layers::Player);
    stepSeconds(5);
    EXPECT_TRUE(hasControl());

    // usadoContinue is set by now, so this death ends the game without offering the window again.
    die();
    EXPECT_TRUE(game().gameOver);
    EXPECT_FALSE(game().ventanaOver->isActive());
}

TEST_F(Death, GameOverAtTheEasiestDifficultyShowsTheEndButtonsAtOnce) {
    playAt(0);
    useUpTheDays();
    click("GiveUp");
    EXPECT_TRUE(showsEndButtons());
    EXPECT_EQ(overlay(), 1);
    // At higher difficulty the cutscene starts about 1.5 seconds after giving up, so two seconds
    // are long enough to show that it does not come here.
    stepSeconds(2);
    EXPECT_FALSE(stage.cinema->cineDeadDir->isPlaying());
}

TEST_F(Death, EscapingTheMazeRepeatsTheDayEvenAfterTheContinue) {
    playAt(1);
    useUpTheDays();
    game().ContinuaVida();
    waitForControl();

    // Counting the maze and then leaving it takes one death off the account: the next one repeats
    // day 4, even though the continue is spent.
    game().ContaLabe();
    game().QuitaJugada();
    EXPECT_EQ(game().tempSecon->text, "");
    die();
    EXPECT_FALSE(game().gameOver);
    EXPECT_FALSE(game().ventanaOver->isActive());
    EXPECT_EQ(game().jugadas, 4);
    EXPECT_TRUE(hasControl());

    // The exemption holds for a single death, so the second one is final.
    die();
    EXPECT_TRUE(game().gameOver);
}

TEST_F(Death, BehindTheContinueWindowThePlayerIsNeitherFreedNorCaught) {
    playAt(2, true);
    // Puts the counter on the third day directly, so that one death is enough to open the window.
    game().jugadas = 3;
    die();
    EXPECT_TRUE(wasLogged(LogLevel::Information, "Nos han matado!"));
    EXPECT_FALSE(hasControl());
    EXPECT_TRUE(showsHint("Santa/loser"));

    // The advert has to be gone first, so that the boss gets his chance while just the window is
    // open.
    ASSERT_TRUE(stepUntil([] { return !adverts().card(); }));
    // At 2.5 m and facing the player he would normally notice him, yet he must not strike.
    bringBossTo({0, 0, 2.5f});
    stepSeconds(3);
    EXPECT_FALSE(boss().golpeando);
}

TEST_F(Death, AShakeThatEndsDuringACatchLeavesThePlayerHeld) {
    playAt(0);
    game().SecuenDead();
    // The shake starts during the catch. Its end must not release movement or camera, which the
    // held key would reveal as a change of position.
    stage.player.camera->TiemBla();
    hands::hold(Key::W);
    stepSeconds(3);
    EXPECT_TRUE(stage.player.movement->playerFrozen);
    EXPECT_FALSE(stage.player.camera->canLook);
    EXPECT_LT(length(flat(player().position())), 0.01f);
}

TEST_F(Death, TheForcedAdvertSparesTheEasiestDifficultyAndTheAdFree) {
    // Two separate exemptions: the easiest difficulty with adverts switched on, and a higher one
    // with them switched off. The log is read after both, so a forced advert in either case fails
    // the test.
    for (const auto& [difficulty, withAdverts] : {std::pair(0, true), std::pair(2, false)}) {
        playAt(difficulty, withAdverts);
        die();
    }
    EXPECT_FALSE(wasLogged(LogLevel::Information, "Nos han matado!"));
}

TEST_F(Death, AStagedAdvertTurnsToTheMonitorAndGivesPlayBack) {
    playAt(1, true);
    stage.adverts->ShowForzadoVideo();
    EXPECT_NEAR(secondsUntil([&] { return game().TxtLoading->isActive(); }), 1.8f, kSlack);
    EXPECT_EQ(game().pistas->text, "3 Lives Remaining");
    EXPECT_THAT(stage.player.camera->object().position(), IsNear(game().posCamera->position(), 0.01f));
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 1, kSlack);
    EXPECT_FALSE(game().TxtLoading->isActive());
    EXPECT_EQ(player().layer(), layers::Player);
}

TEST_F(Death, AForcedLookSendsThePlayerBackWithoutCostingADay) {
    playAt(0);
    standAt({5, 0, 0});
    auto& gaze = createObject("Guard", {10, 1.6f, 0}).add<ForceLookMe>();
    game().mGCut->CutsceneRuidoso(gaze);
    stepSeconds(2);
    // The guard stands at x = 10 and the player at x = 5, so looking at the guard means facing
    // kRight.
    EXPECT_LT(angleBetween(stage.player.camera->object().forward(), kRight), 5);
    // The second call with the same gaze is the one that sends the player back, after which
    // control returns in 1.5 seconds.
    game().mGCut->CutsceneRuidoso(gaze);
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 0.25f + 1.25f, kSlack);
    EXPECT_LT(length(flat(player().position())), 0.1f);
    EXPECT_EQ(game().jugadas, 1);
    // The mark is cleared again, so a later look can trigger the same sequence.
    EXPECT_FALSE(game().mGCut->cutsceneHasPlayed);
}

TEST_F(Death, AKnockedOutBossLiesThroughACutsceneAndThenGetsUp) {
    playAt(3);
    stage.director->HitBoss();
    stepSeconds(2);
    stage.director->BossCafeQuiere();
    EXPECT_TRUE(showsHint("nopuedeIr"));

    game().ComunCine();
    stepSeconds(3);
    game().ComunFin("");
    EXPECT_EQ(boss().currentState, boss().StDefeated);
    EXPECT_FALSE(boss().aiActive);
    // Two seconds of the knockout passed before the cutscene. The three seconds during it do not
    // count, so timepoKo less 2 is still left.
    EXPECT_NEAR(secondsUntil([&] { return boss().aiActive; }), boss().enemyStats.timepoKo - 2, 0.3f);
    EXPECT_TRUE(stepUntil([&] { return length(boss().agent->velocity()) > 0.5f; }, 10));
}

TEST_F(Death, AWayPointsEventNeedsNoLord) {
    playAt(0);
    // Raised by hand, as no lord was added to this level. The check must clear the flag and return
    // without one.
    stage.director->evPanel = true;
    stage.director->CheckSpecial(GestorIA::kBoxesEvent);
    EXPECT_FALSE(stage.director->evPanel || stage.director->evCajas);
}

}  // namespace

}  // namespace vant

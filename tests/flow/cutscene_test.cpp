/*
 * Plays cutscenes on a furnished stage in simulated time and checks what they leave behind: either
 * play goes on with control, a clear screen and a waking boss, or the run ends with its buttons
 * and no control. playWith builds the level and runs the test's own furnishing inside the same
 * callback, so scripts are in their slots before play begins. Tests then start a cutscene through
 * GesTimeLine or GameGestor and read the outcome from the camera brain, the overlays, the player's
 * layer and the boss. The length given to script is what the expected times are derived from.
 */
#include "flow/stage_test.h"

#include "flow/cutscenes/AssignCam.h"
#include "flow/cutscenes/GestorFrases.h"
#include "platform/physics.h"
#include "player/core/TarnCore.h"
#include "puzzles/hive/PuzzSimon.h"

namespace vant {

namespace {

class Cutscenes : public StageTest {
protected:
    /// Through an intro, whose end is the one that later ends must not be mistaken for.
    void playWith(const std::function<void()>& furnish) {
        play(LevelKind::Hive, [&] {
            addCutscene(stage, &GesTimeLine::director, script(3));
            addBoss();
            game().paseHald = createObject("Pass");
            // Starts hidden, so finding it active later shows that a cutscene handed it out.
            game().paseHald->setActive(false);
            cinema().padre = createObject("Father", {3, 0, 3}).add<Animator>();
            cinema().madre = createObject("Mother", {4, 0, 3}).add<Animator>();
            stage.player.core->puntPasillo = addStandingPoint("Corridor", {-5, 0, -5});
            stage.player.core->puntOutPasillo = addStandingPoint("CorridorExit", {5, 0, -5});
            furnish();
        });
    }
    GesTimeLine& cinema() const { return *stage.cinema; }
    // An enabled brain is not enough: the picture counts as visible only when neither the overlay
    // nor the cinema background covers it.
    bool isOnScreen() const { return cinema().miBrain->enabled && overlay() + cinemaBackground() == 0; }
    void expectPlayGoesOn() {
        waitForControl();
        // The checks wait past the return of control, so that a late step of the ending cannot
        // undo what they find.
        stepSeconds(2.2f);
        EXPECT_FALSE(cinema().miBrain->enabled);
        EXPECT_FALSE(game().enCinematica);
        EXPECT_EQ(overlay() + cinemaBackground(), 0);
        EXPECT_EQ(player().layer(), layers::Player);
        EXPECT_TRUE(boss().aiActive);
    }
    // Plays the parents' cutscene to its end and then the escape, and returns once the countdown
    // is on screen. A failed ASSERT here leaves this helper but not the test that called it.
    void startCorridor() {
        playWith([&] {
            addCutscene(stage, &GesTimeLine::videoPadres, script(3));
            addCutscene(stage, &GesTimeLine::videoHuida, script(3));
        });
        cinema().PlayPadres();
        waitForControl();
        cinema().PlayHuida();
        ASSERT_TRUE(stepUntil([&] { return cinema().contImg->isActive(); }));
    }
};

TEST_F(Cutscenes, EachThatReturnsToPlayShowsAndThenDoes) {
    playWith([&] {
        for (const CutsceneSlot slot : {&GesTimeLine::videoPadres, &GesTimeLine::cineReunio, &GesTimeLine::Bodega}) {
            addCutscene(stage, slot, script(5));
        }
        addCutscene(stage, cutsceneCodes::CamerasOff, script(5));
        addCutscene(stage, &GesTimeLine::videoAlarm, script(5), {.ending = calls(stage.game, &GameGestor::FinAlarma)});
    });
    const std::function<void()> starts[] = {
        [&] { cinema().PlayPadres(); },
        [&] { game().CienReunio(); },
        [&] { cinema().PonCinematica(cutsceneCodes::Warehouse); },
        [&] { cinema().PonCinematica(cutsceneCodes::CamerasOff); },
        [&] { game().QuitaAlarma(); },
    };
    // The five run one after another in the same level, so each has to give play back completely
    // or the next one starts from a broken state.
    for (const auto& start : starts) {
        // The difference of the two pointers is the index of the start, which labels a failure.
        SCOPED_TRACE(&start - starts);
        start();
        // Checked before any time is stepped: control and the boss must stop within the call
        // itself.
        EXPECT_FALSE(hasControl() || boss().aiActive);
        EXPECT_TRUE(stepUntil([&] { return isOnScreen(); }, 3));
        expectPlayGoesOn();
    }
    EXPECT_TRUE(game().paseHald->isActive());
    // Five cutscenes later the day counter still has its first value.
    EXPECT_EQ(game().jugadas, 1);
}

TEST_F(Cutscenes, AStagedOneWaitsForTheBackgroundAndStandsStillWhilePaused) {
    playWith([&] {
        addCutscene(stage, &GesTimeLine::cineWin, script(4),
                    {.subtitles = {{1, "getCoor"}}, .ending = endsRunWith(stage, "endOk")});
    });
    game().Ganamos();
    EXPECT_EQ(prefs::getInt(prefKeys::getmision), 1);
    game().PauseGame();
    // The two paused seconds must not count: after resuming, the full 1.5 seconds still pass
    // before the cutscene plays.
    stepSeconds(2);
    game().ResumeGame();
    EXPECT_NEAR(secondsUntil([&] { return cinema().cineWin->isPlaying(); }), 1.5f, kSlack);
    // The subtitle is set at second 1 of a script of 4, so it shows one second in and the menu
    // button follows 3 seconds later.
    EXPECT_NEAR(secondsUntil([&] { return showsHint("getCoor"); }), 1, kSlack);
    EXPECT_NEAR(secondsUntil([&] { return game().botonAMenu->isActive(); }), 3, kSlack);
    EXPECT_TRUE(hands::findShownText("MISSION COMPLETE"));
    EXPECT_EQ(game().jugadas, 1);
}

TEST_F(Cutscenes, TheHiveEndsOnItsText) {
    playWith([&] { addCutscene(stage, &GesTimeLine::colmena2, script(8)); });
    cinema().veloPlay = 2;
    cinema().PonCinematica(cutsceneCodes::SecondHiveEnding);
    // At double speed 6.59 of the 8 seconds take 3.295, and the remaining 1.41 run at normal
    // speed, which gives about 4.7 seconds in all.
    EXPECT_NEAR(secondsUntil([&] { return game().botonAMenu->isActive(); }), (8 - 1.41f) / 2 + 1.41f, kSlack);
    EXPECT_TRUE(hands::findShownText(translate("Kestrel/alterEnd")));
}

TEST_F(Cutscenes, EachThatEndsTheRunLeavesTheEndButtonsAndNoControl) {
    const std::pair<CutsceneSlot, std::function<void()>> endings[] = {
        {&GesTimeLine::colmena1, [&] { cinema().PonCinematica(cutsceneCodes::FirstHiveEnding); }},
        {&GesTimeLine::cineWin, [&] { cinema().PonCinematica(cutsceneCodes::Win); }},
        {&GesTimeLine::cineDead2,
         [&] {
             // PlayDead2 is called directly here, so the common preparation has to be called
             // before it.
             game().ComunCine();
             cinema().PlayDead2();
         }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(&ending - endings);
        // An ending finishes the run, so every case gets a freshly built level.
        playWith([&] { addCutscene(stage, ending.first, script(4)); });
        ending.second();
        EXPECT_NEAR(secondsUntil([&] { return game().botonAMenu->isActive(); }), 4, kSlack);
        // Waits on after the buttons appear, to show that nothing hands control back afterwards.
        stepSeconds(2);
        EXPECT_FALSE(hasControl() || cinema().miBrain->enabled || game().botonSkip->isActive());
        EXPECT_EQ(overlay(), 1);
    }
}

TEST_F(Cutscenes, AFailedEscapePutsTheCorridorBack) {
    startCorridor();
    // The count starts from 70 and has already taken its first step when its image appears.
    EXPECT_EQ(cinema().contTxt->text, "69");
    EXPECT_LT(distance(flat(player().position()), Vec3(-5, 0, -5)), 0.1f);
    Object& boxes = createObject("Boxes");
    boxes.setActive(false);
    // One puzzle object serves as all three, and a single lid then shows whether the reset reached
    // it.
    cinema().anim1 = cinema().anim2 = cinema().anim3 = boxes.add<PuzzSimon>();
    cinema().anim1->touchSyste = boxes.add<BoxCollider>();
    cinema().anim1->boxAnim = createObject("Lid").add<Animator>();
    for (const char* state : {"Abreme", "Bajar"}) cinema().anim1->boxAnim->addState(state);
    // Moves the father away from (3, 0, 3), where playWith put him, so that the reset has
    // something to undo.
    cinema().padre->object().setPosition({9, 0, 9});

    // The limit of 80 is passed because the whole countdown of 70 seconds has to fit into this
    // wait.
    EXPECT_NEAR(secondsUntil([&] { return game().enCinematica; }, 80), 70, 2 * kSlack);
    EXPECT_EQ(cinema().contTxt->text, "0");
    EXPECT_NEAR(secondsUntil([&] { return !cinema().contImg->isActive(); }), 1, kSlack);
    EXPECT_EQ(cinema().padre->object().position(), Vec3(3, 0, 3));
    EXPECT_TRUE(cinema().anim1->boxAnim->isIn("Bajar"));
    // The player leaves by the corridor's exit point at x = 5, not by the entrance at x = -5 where
    // he began.
    EXPECT_LT(distance(flat(player().position()), Vec3(5, 0, -5)), 0.1f);
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 1, kSlack);
    expectPlayGoesOn();
}

TEST_F(Cutscenes, ASuccessfulEscapeStopsItsCountdown) {
    startCorridor();
    stepSeconds(2);
    // Leaves two seconds on the clock, so a countdown that was still running would expire within
    // the four seconds stepped below. It must stay at the restored 70 instead.
    cinema().timeCont = 2;
    cinema().stopEscapeCountdown();
    EXPECT_FALSE(cinema().contImg->isActive());
    EXPECT_EQ(cinema().timeCont, 70);
    stepSeconds(4);
    EXPECT_EQ(cinema().timeCont, 70);
    EXPECT_TRUE(hasControl());
}

TEST_F(Cutscenes, OnlyTheEndAfterTheVacuumGameLeavesTheBossPaused) {
    playWith([] {});
    game().ComunCine();
    game().NoMiraNoMueve();
    game().ComunFinRobot("getCoor");
    EXPECT_TRUE(hasControl());
    // Unlike expectPlayGoesOn, this ending returns control while the overlay is still up, the
    // player is off his layer and the boss remains suspended.
    EXPECT_EQ(overlay(), 1);
    EXPECT_EQ(player().layer(), layers::Default);
    EXPECT_EQ(boss().currentState, boss().StEnSuspense);
}

TEST_F(Cutscenes, ASequenceCanStartItselfAndNumberItsPhrases) {
    play();
    Object& sequence = createObject("Sequence");
    // Inactive while it is being wired, so that activating it below is what starts the cutscene,
    // with the director already assigned.
    sequence.setActive(false);
    auto& player = sequence.add<CutscenePlayer>();
    player.cutscene = script(3)
                          .signal(0.5f, stage.phrases, &GestorFrases::TMLFrase)
                          .signal(1, stage.phrases, &GestorFrases::TMLFrase);
    sequence.add<AssignCam>().mDirector = player;
    // The running number is appended to this stem: the signals at 0.5 and 1 second make it endM1
    // and then endM2. At 1.2 seconds both have fired and the script of 3 is still playing.
    stage.phrases->fraseSumada = "endM";
    sequence.setActive(true);
    stepSeconds(1.2f);
    EXPECT_TRUE(isOnScreen());
    EXPECT_TRUE(showsHint("endM2"));
}

}  // namespace

}  // namespace vant

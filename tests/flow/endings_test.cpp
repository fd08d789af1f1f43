/*
 * Runs the ways a level can end: the office bomb, the good endings, the two mission ends, the
 * lord's ending and the Christmas level. A test furnishes its level in the callback it gives to
 * play, then calls the entry points of the game, the cinema or the Christmas level directly and
 * steps simulated time. The outcome is read from the countdown text, the hints, the cutscene that
 * is playing, the stored preferences and the leaderboards. Ending cutscenes are short scripts
 * whose ending closes the run, so the menu button becoming active marks a finished run.
 */
#include "flow/stage_test.h"

#include "flow/game/ChristmasGestor.h"
#include "flow/level/ChristQuest.h"
#include "frontend/store/LeaderboardManager.h"
#include "platform/audio.h"
#include "platform/game_services.h"
#include "puzzles/machines/ControlAscensor.h"
#include "scenes/kit/puzzles/elevator.h"

namespace vant {

namespace {

class Endings : public StageTest {
protected:
    // Gives the office three ending cutscenes that all close the run with the same text. One prop
    // fills both bomplaced and destHaldX, since these tests look at neither of them.
    void playOffice() {
        play(LevelKind::Office, [&] {
            for (const CutsceneSlot slot :
                 {&GesTimeLine::finVantog, &GesTimeLine::finVarnoten, &GesTimeLine::videoLord}) {
                addCutscene(stage, slot, script(3), {.ending = endsRunWith(stage, "endOk")});
            }
            game().bomplaced = game().destHaldX = createObject("Prop");
        });
    }
    const std::string& timer() const { return game().tempSecon->text; }
};

TEST_F(Endings, TheBombCountsDownFromFiftyEightAndStandsStillWhilePaused) {
    playOffice();
    game().Contador2();
    EXPECT_EQ(timer(), "00:58");
    EXPECT_TRUE(game().detonado);
    // From 58 down to 9 is 49 seconds. A single digit has no leading zero in this countdown,
    // whereas the Christmas one shows 00:09.
    EXPECT_NEAR(secondsUntil([&] { return timer() == "00:9"; }), 49, kSlack);
    EXPECT_TRUE(showsHint("1minute"));
    game().PauseGame();
    stepSeconds(3);
    game().ResumeGame();
    // The three paused seconds must not count: nine seconds are left, and the zero lasts one
    // second more, which makes ten.
    EXPECT_NEAR(secondsUntil([&] { return stage.cinema->finVantog->isPlaying(); }), 10, kSlack);
    EXPECT_EQ(timer(), "");
    // One heartbeat for each value from 58 down to 0 gives 59, which also proves that none sounded
    // during the pause.
    EXPECT_EQ(audio::timesPlayed("Latidos"), 59);
    EXPECT_TRUE(showsHint("GAME OVER"));
}

TEST_F(Endings, TheGoodEndingStopsTheBombAndOnlyTheFirstEndingReportsItsTime) {
    playOffice();
    game().StartGame();
    game().Contador2();
    // The reported time is in whole seconds of play: 3.6 becomes 3. If the two paused seconds
    // counted, the score would be 5.
    stepSeconds(3.6f);
    game().PauseGame();
    stepSeconds(2);
    game().ResumeGame();
    game().GameOverBueno();
    // The second ending comes while the first is still under way, so the hive leaderboard has to
    // stay empty.
    game().GameOverLeaderHive();
    // Four seconds outlast the three-second cutscene, after which the menu button is expected.
    stepSeconds(4);

    EXPECT_EQ(timer(), "");
    EXPECT_TRUE(game().botonAMenu->isActive());
    EXPECT_THAT(gameServices().leaderboard(LeaderboardManager::leaderboardLevelOfficeBomb()),
                testing::ElementsAre(testing::Field(&LeaderboardEntry::score, 3)));
    EXPECT_TRUE(gameServices().leaderboard(LeaderboardManager::leaderboardLevelHive()).empty());
}

TEST_F(Endings, FromDifficultyTwoTheGoodEndingTakesPlaceInTheElevator) {
    for (const int difficulty : {1, 2}) {
        SCOPED_TRACE(difficulty);
        prefs::setInt(prefKeys::Dificil, difficulty);
        Ref<ControlAscensor> elevator;
        play(LevelKind::Office, [&] {
            elevator = addElevator(game(), {10, 0, 10}, {10, -6, 10});
            game().posElevador = createObject("Escape", {-10, 30, -10});
            for (const CutsceneSlot slot : {&GesTimeLine::finVarnoten, &GesTimeLine::finNewExtreme}) {
                addCutscene(stage, slot, script(3), {.ending = endsRunWith(stage, "endOk")});
            }
        });
        game().GameOverBueno();
        // The elevator starts far from posElevador, so the two positions agree only if the ending
        // has moved it there. That must happen at difficulty 2 and not at 1.
        EXPECT_EQ(distance(elevator->object().position(), game().posElevador->position()) < 0.01f, difficulty == 2);
        EXPECT_EQ(stage.cinema->finNewExtreme->isPlaying(), difficulty == 2);
        EXPECT_EQ(stage.cinema->finVarnoten->isPlaying(), difficulty == 1);
    }
}

TEST_F(Endings, AMissionsEndNeverLowersTheProgress) {
    struct Case {
        int before;
        void (GesTimeLine::*end)();
        int after;
    };
    play(LevelKind::Office, [&] {
        for (const CutsceneSlot slot : {&GesTimeLine::FinM1, &GesTimeLine::FinM2}) addCutscene(stage, slot, script(3));
    });
    for (const Case& each :
         {Case{0, &GesTimeLine::FinMision, 1}, {2, &GesTimeLine::FinMision, 2}, {0, &GesTimeLine::FinMision2, 2}}) {
        prefs::setInt(prefKeys::MisionDone, each.before);
        ((*stage.cinema).*each.end)();
        EXPECT_EQ(prefs::getInt(prefKeys::MisionDone), each.after);
    }
    stepSeconds(1.1f);
    EXPECT_TRUE(hands::findShownText(translate("endOk")));
    EXPECT_TRUE(game().botonAMenu->isActive());
}

TEST_F(Endings, TheLordReceivesOnlyAnArmedPlayer) {
    playOffice();
    game().FinConLord();
    // Without conHunter the call must change nothing, so the player keeps control. The same call
    // is repeated below with the flag set.
    EXPECT_TRUE(hasControl());
    game().conHunter = true;
    game().FinConLord();
    EXPECT_TRUE(stage.cinema->videoLord->isPlaying());
}

TEST_F(Endings, FivePiecesOfEvidenceStartAMinuteThatEndsInGameOver) {
    play(LevelKind::Christmas, [&] {
        addCutscene(stage, &GesTimeLine::finVantog, script(3), {.ending = endsRunWith(stage, "Christmas/GameOver")});
        // The level only raises caughtOut; this connection is what makes the caught player's
        // cutscene play.
        stage.christmas->caughtOut.add(stage.cinema, &GesTimeLine::PlayVant);
    });
    for (int piece = 0; piece < 5; ++piece) {
        // Checked before each piece, so the first four are proved not to start the countdown.
        EXPECT_EQ(timer(), "");
        stage.christmas->OnEvidenceCollected(piece);
    }
    EXPECT_EQ(timer(), "00:59");
    EXPECT_NEAR(secondsUntil([&] { return showsHint("Christmas/30SecondsLeft"); }), 30, kSlack);
    EXPECT_EQ(timer(), "00:29");
    EXPECT_NEAR(secondsUntil([&] { return showsHint("Christmas/10SecondsLeft"); }), 20, kSlack);
    EXPECT_EQ(timer(), "00:09");
    // The three waits of 30, 20 and 10 seconds add up to the full minute, and control is lost at
    // its end.
    EXPECT_NEAR(secondsUntil([&] { return game().enCinematica; }), 10, kSlack);
    EXPECT_FALSE(hasControl());
    EXPECT_NEAR(secondsUntil([&] { return stage.cinema->finVantog->isPlaying(); }), 1.5f, kSlack);
    EXPECT_NEAR(secondsUntil([&] { return game().botonAMenu->isActive(); }), 3, kSlack);
    EXPECT_TRUE(hands::findShownText(translate("Christmas/GameOver")));
    // The values 59 down to 0 are 60, with one bell for each.
    EXPECT_EQ(audio::timesPlayed("ChristmasBells"), 60);
}

TEST_F(Endings, AChristmasVictoryIsNotFollowedByTheGameOver) {
    play(LevelKind::Christmas);
    stage.christmas->StartFinalEscapeSequence();
    // Leaves two seconds on the escape, so that it runs out within the four seconds stepped after
    // the victory.
    game().tiempoSalir = 2;
    game().Ganamos();
    stepSeconds(4);
    // The log entry proves that the countdown did run out, so the inactive game over below is not
    // just a matter of stopping too early.
    EXPECT_TRUE(wasLogged(LogLevel::Information, "Santa caught you!"));
    EXPECT_FALSE(game().endChristmas->object().isActive());
    EXPECT_EQ(prefs::getInt(prefKeys::christmasMissionComplete), 1);
    EXPECT_FALSE(prefs::has(prefKeys::getmision));
}

TEST_F(Endings, TheFourthPresentEndsChristmasAndRemovesTheBoss) {
    play(LevelKind::Christmas, [&] { addBoss(); });
    auto& quest = createObject("Presents").add<ChristQuest>();
    for (int present = 0; present < 3; ++present) quest.PickRegalo();
    EXPECT_EQ(game().pistas->text, "Collected: 3/4");
    EXPECT_TRUE(hasControl());
    quest.PickRegalo();
    EXPECT_FALSE(hasControl());
    EXPECT_NEAR(secondsUntil([&] { return !boss().object().isActive(); }), 0.2f, kSlack);
}

}  // namespace

}  // namespace vant

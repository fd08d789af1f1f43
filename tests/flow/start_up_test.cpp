/*
 * Follows a level from the black screen through its intro to day 1, then checks the settings it
 * reads, the hint line and the return of a player who fell off the floor. The timed checks use
 * secondsUntil, which runs the game until its condition holds. Each of those times therefore
 * counts from where the step before it stopped, and moving or adding a step shifts the ones that
 * follow.
 */
#include "flow/stage_test.h"

#include "platform/audio.h"
#include "platform/renderer.h"
#include "player/camera/CamController.h"

namespace vant {

namespace {

using StartUp = StageTest;

TEST_F(StartUp, RunsFromBlackThroughTheIntroToDayOne) {
    open(LevelKind::Office, [&] {
        addCutscene(stage, &GesTimeLine::director, script(6));
        addBoss();
    });
    EXPECT_EQ(overlay(), 1);
    EXPECT_FALSE(hasControl());
    EXPECT_NEAR(secondsUntil([&] { return stage.cinema->director->isPlaying(); }), 1.45f, kSlack);
    EXPECT_TRUE(game().botonSkip->isActive());
    EXPECT_TRUE(fog().enabled);
    EXPECT_EQ(player().layer(), layers::Default);

    stepSeconds(3);
    // Neither alpha goes below 0, so a sum of 0 means that both are fully clear.
    EXPECT_EQ(overlay() + cinemaBackground(), 0);
    EXPECT_THAT(stage.player.camera->object().position(), IsNear(Vec3(5), 0.1f));
    // Moves him about 5.7 m off his start, so that the check below can see the end of the intro
    // put him back.
    player().setPosition({4, 0.92f, 4});

    ASSERT_TRUE(stepUntil([&] { return stage.cinema->cerrandoCine; }));
    EXPECT_NEAR(secondsUntil([&] { return length(flat(player().position())) < 0.1f; }), 1.41f, kSlack);
    EXPECT_NEAR(secondsUntil([&] { return game().jugadas == 1; }), 1, kSlack);
    EXPECT_EQ(player().layer(), layers::Player);
    EXPECT_FALSE(game().batery->isActive());
    EXPECT_FALSE(fog().enabled);
    EXPECT_NEAR(secondsUntil([&] { return game().diaEmpezado->text == "Day 1"; }), 1, kSlack);
    EXPECT_EQ(music::currentClip(), "Jugando");
    EXPECT_NEAR(secondsUntil([&] { return showsHint("Santa/sientate"); }), 3, kSlack);
    // The boss must wait as long as the player does: he is still off when the hint appears and on
    // once control is given.
    EXPECT_FALSE(boss().aiActive);
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 1.5f, kSlack);
    EXPECT_TRUE(boss().aiActive);
    EXPECT_NEAR(secondsUntil([&] { return game().diaEmpezado->text.empty(); }), 5, kSlack);
}

TEST_F(StartUp, TheSkipButtonEndsTheIntroOnce) {
    open(LevelKind::Hive, [&] { addCutscene(stage, &GesTimeLine::director, script(3.5f)); });
    // The intro starts after about 1.45 s, so the 3.5 s script is skipped roughly halfway. The 6.5
    // s expected below are the steps from the first test after the player is put back: 1 + 1 + 3 +
    // 1.5.
    stepSeconds(3);
    hands::press(Key::Space);
    EXPECT_FALSE(game().botonSkip->isActive());
    // The script's own end signal comes during this wait.
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 1.41f + 6.5f, 2 * kSlack);
    stepSeconds(5);
    // Had the script's own end counted as well, day 1 would have been started twice.
    EXPECT_EQ(game().jugadas, 1);
}

TEST_F(StartUp, WithoutAnIntroDayOneFollowsTheBlackScreen) {
    open();
    // The 1.45 s before an intro would start, plus the 1 s that leads into day 1.
    EXPECT_NEAR(secondsUntil([&] { return game().jugadas == 1; }), 2.45f, kSlack);
    stepSeconds(7);
    EXPECT_TRUE(hasControl());
    // A hint stays for nine seconds, so one given in the last seven would still be here.
    EXPECT_EQ(game().pistas->text, "");
}

TEST_F(StartUp, PreferencesDecideFogAndFrameRateButNotTheChapter) {
    struct Case {
        int difficulty, darkMode, quality;
        bool foggy;
        int frameRate;
    };
    // Fog needs only one of two causes: difficulty 3 with dark mode off, or dark mode on at
    // difficulty 0.
    for (const Case& c : {Case{2, 0, 0, false, 30}, Case{3, 0, 1, true, 60}, Case{0, 1, 2, true, 60}}) {
        prefs::setInt(prefKeys::Dificil, c.difficulty);
        prefs::setInt(prefKeys::DarkMode, c.darkMode);
        prefs::setInt(prefKeys::Calidad, c.quality);
        prefs::setInt(prefKeys::nCapitulo, 1);
        open();
        EXPECT_EQ(fog().enabled, c.foggy);
        EXPECT_EQ(targetFrameRate(), c.frameRate);
        EXPECT_EQ(game().nCapitulo, 2);
    }
}

using HintLine = StageTest;

TEST_F(HintLine, ANewMessageTakesOverTheNineSecondsAndAPauseHoldsThem) {
    play();
    game().SacaTextoConDelay("getCoor", 5);
    game().SacaTexto("ChooseWay");
    EXPECT_TRUE(hands::findShownText(translate("ChooseWay")));
    // The first message has 4 of its 9 seconds left here. If its timer still ran, it would wipe
    // the new text early.
    EXPECT_NEAR(secondsUntil([&] { return showsHint("getCoor"); }), 5, kSlack);
    game().PauseGame();
    stepSeconds(3);
    game().ResumeGame();
    EXPECT_NEAR(secondsUntil([&] { return game().pistas->text.empty(); }), 9, kSlack);
    EXPECT_FALSE(game().pistasFondo->enabled);

    // This one shows the text as given, without translating it.
    game().SacaTextoLimpo("ChooseWay");
    EXPECT_EQ(game().pistas->text, "ChooseWay");
}

using OutOfMap = StageTest;

TEST_F(OutOfMap, AFallingPlayerIsPutBackEvenWhileUntagged) {
    play();
    player().tag = "Untagged";
    // The floor ends at x = 20, so he drops at once.
    standAt({30, 0, 0});
    stepSeconds(4);
    EXPECT_THAT(player().position(), IsNear(Vec3(0, 0.92f, 0), 0.1f));
    EXPECT_TRUE(hasControl());
}

}  // namespace

}  // namespace vant

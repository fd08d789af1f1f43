/*
 * Plays the Office story from launch to the car ending, once by each way of ending the lockdown
 * and then at other difficulties and with other controls. The variants assert little themselves: a
 * step that cannot be finished throws and so fails the test.
 */
#include "common/scene_names.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "platform/audio.h"
#include "playthrough/office_route.h"
#include "puzzles/lightmaps/Manager.h"

namespace vant {
namespace {

using Office = OfficeRoute;

TEST_F(Office, TheCarEndingPutsItsTimeOnTheLeaderboard) {
    beginStory(0);
    raiseTheAlarm();
    EXPECT_TRUE(isTold("ChooseWay"));
    EXPECT_EQ(findComponent<Manager>()->index, 1) << "the main lights have failed";
    for (const char* gone : {"Worker0", "SpiralZone", "Shutter"}) EXPECT_FALSE(findObject(gone)) << gone;
    snapshot("alarm");

    use("AlarmLever");
    EXPECT_GE(audio::timesPlayed("Alarm"), 1);
    watchCutscene("silence");
    // Counted once the silence scene is over, so that the check after the drive proves that the
    // siren did not start again.
    const int sirens = audio::timesPlayed("Alarm");
    const int secondsPlayed = driveAway();
    EXPECT_EQ(audio::timesPlayed("Alarm"), sirens);

    choose("BackToMenu");
    waitForScene(sceneNames::MainMenu);
    for (const char* control : {"Settings", "Menu/tab/services", "ShowBoards"}) choose(control);
    // The board shows minutes and two-digit seconds: a run of 125 seconds must appear as 2:05.
    waitForText(fmt::format("{}:{:02}", secondsPlayed / 60, secondsPlayed % 60), 3);
}

TEST_F(Office, TheShortCutOpensTheSameWaysAndBringsTheSecretaryOut) {
    beginStory(0);
    takeTheShortCut();
    EXPECT_FALSE(findObject("Shutter"));
    EXPECT_TRUE(GestorIA::Instance->Secre->aiActive);
    driveAway();
}

TEST_F(Office, TheStoryIsWonWithTheBossHunting) {
    beginStory(2);
    raiseTheAlarm();
    driveAway();
}

TEST_F(Office, TheStoryIsWonAtTheHardestDifficulty) {
    beginStory(3);
    raiseTheAlarm();
    driveAway();
}

TEST_F(Office, TheStoryIsWonByTouchAlone) {
    beginStory(1, Controls::Touch);
    raiseTheAlarm();
    driveAway();
}

TEST_F(Office, TheStoryIsWonByGamepadAlone) {
    beginStory(1, Controls::Gamepad);
    raiseTheAlarm();
    driveAway();
}

}  // namespace
}  // namespace vant

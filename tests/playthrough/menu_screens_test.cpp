// A tour of every screen of the front end, with each device, in each language and at each shape of screen.

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "frontend/rewards/AppNotificationManager.h"
#include "frontend/store/RateCode.h"
#include "platform/device.h"
#include "platform/localization.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/ui.h"
#include "playthrough/player/playthrough.h"
#include "support/legibility.h"
#include "support/player_input.h"

namespace vant {
namespace {

using namespace std::chrono_literals;

using Setting = std::tuple<Controls, std::string, Vec2>;

// Each tour starts on the home page. Those that open pages go back to it, so the next tour finds
// its controls.
class FrontEndScreens : public Playthrough, public testing::WithParamInterface<Setting> {
protected:
    // Checks that the named panel is in front and can be read, then takes its picture. The wait
    // lets the panel settle, as one still moving in would be judged half-way.
    void look(const std::string& panelName) {
        constexpr float kSettlingSeconds = 1.1f;
        SCOPED_TRACE(panelName);
        stepSeconds(kSettlingSeconds);
        // A failure here leaves only this method, before the panel is used, and the tour goes on.
        ASSERT_TRUE(frontPanel());
        EXPECT_EQ(frontPanel()->object().name, panelName);
        expectReadable(*frontPanel());
        snapshot(panelName);
    }
    // The name is that of the panel expected after the choice. A tab or an entry that changes only
    // the page's content is given the name of the page it is on.
    void open(const char* control, const std::string& panelName) {
        choose(control);
        look(panelName);
    }

    void tourSettings() {
        open("Settings", "SettingsPage");
        choose("ItemHints");
        open("Menu/tab/picture", "SettingsPage");
        chooseOption("Quality", 2);
        choose("DarkMode");
        // The default of -1 tells a hint setting that was switched off, stored as 0, from one that
        // was never stored.
        EXPECT_EQ(prefs::getInt(prefKeys::RevealItem, -1), 0);
        EXPECT_EQ(prefs::getInt(prefKeys::Calidad), 2);
        EXPECT_EQ(prefs::getInt(prefKeys::DarkMode), 1);

        open("Menu/tab/services", "SettingsPage");
        open("CarPar", "LeaderboardScreen");
        waitForText("26:20", 1);
        open("Boards/hive", "LeaderboardScreen");
        choose("CloseBoards");
        // Goes through the advert five times, since each one closed must leave the page ready for
        // the next.
        for (int product = 0; product < 5; ++product) {
            open("TryVideo", "Advert");
            choose("CloseAdvert");
        }
        choose("Back");
    }

    void tourShowcases() {
        open("Collection", "CollectionPage");
        open("Entry5", "CollectionPage");
        choose("Back");
        // Moves the clock on by an hour and a minute instead of stepping through that time, and
        // does so before the rewards page is opened.
        setWallClock(wallClock() + 61min);
        open("Rewards", "RewardsPage");
        // The reminder keeps the words of the language that was chosen when the menu took them, a second in.
        const std::string reminder = findComponent<AppNotificationManager>()->rewardDesc;
        waitUntil(
            "the reminder", [&] { return bool(hands::findShownText(reminder)); }, 1);
        open("Reward0", "RewardsPage");
        choose("SignName");
        type("ada");
        EXPECT_EQ(prefs::getInt(prefKeys::DiaCogido), 1);
        EXPECT_EQ(prefs::getString(prefKeys::NameSion), "ada");
        choose("Back");
    }

    void tourReviewPrompt() {
        // Asks for the rating directly, from an object made for it, so the prompt does not depend
        // on when the game itself would ask.
        createObject("Asker").add<RateCode>().Rateanos();
        look("ReviewPrompt");
        choose("Stars4");
        EXPECT_EQ(reviews().storedRating(), 4);
    }
};

TEST_P(FrontEndScreens, EachCanBeReadUsedAndLeft) {
    const auto& [controls, language, size] = GetParam();
    // The options have to be set before the launch, which starts the program with them.
    options.settings = {{"web-page", "https://example.org"}, {"game-link-1", "https://example.org/1"}};
    launch(controls);
    device::setScreen(size);
    choose("Settings");
    // The language's name is also the name of its button, so the parameter serves both as the
    // choice and as the value checked at the end.
    choose(language);
    choose("Back");
    look("HomePage");

    open("NewGame", "ChaptersPage");
    choose("Back");
    open("Missions", "MissionsPage");
    choose("Back");
    tourSettings();
    tourShowcases();
    tourReviewPrompt();

    choose("Epilogue");
    // Steps only a few frames because look() waits over a second, and the loading screen could be
    // gone by then.
    stepFrames(20);
    expectReadable(*frontPanel());
    snapshot("Loading");
    waitForScene(sceneNames::EscenaFinal);
    look("Closing");
    choose("Skip");
    waitForScene(sceneNames::MainMenu);
    // The choice must have outlasted the change to the closing scene and back.
    EXPECT_EQ(currentLanguage(), language);
}

TEST_P(FrontEndScreens, SoCanTheAgePanelAndTheNoticeThatThereIsNoVideo) {
    const auto& [controls, language, size] = GetParam();
    options.settings["adverts"] = "off";
    // Sets the language directly, since the age panel is in front from the start and the settings
    // cannot be reached first.
    setLanguage(language);
    options.device = DeviceKind::PcStore;
    launch(controls);
    device::setScreen(size);
    look("AgePanel");
    choose("ConfirmAge");
    choose("Missions");
    open("LordOffer", "NoVideo");
    // Closing the notice must bring back the page it was opened from.
    open("CloseNotice", "MissionsPage");
}

// Three devices, two languages and three shapes of screen make 18 settings, so the two tests run
// 36 times in all.
INSTANTIATE_TEST_SUITE_P(FrontEnd, FrontEndScreens,
                         testing::Combine(testing::Values(Controls::KeyboardAndMouse, Controls::Gamepad,
                                                          Controls::Touch),
                                          testing::Values("English", "Spanish"),
                                          testing::Values(Vec2(1280, 720), Vec2(1600, 720), Vec2(1024, 768))));

}  // namespace
}  // namespace vant

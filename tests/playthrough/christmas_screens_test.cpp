// What the depot puts on the screen, read in each language, on a desktop and on a phone.

#include "platform/device.h"
#include "platform/localization.h"
#include "platform/ui.h"
#include "playthrough/christmas_player.h"
#include "support/legibility.h"
#include "support/player_input.h"

namespace vant {
namespace {

using Setting = std::tuple<Controls, std::string, Vec2>;

// Each test runs once for every Setting in the list at the end: both languages, each by keyboard
// and mouse at 1280 x 720 and by touch at 2340 x 1080.
class ChristmasScreens : public Christmas, public testing::WithParamInterface<Setting> {
protected:
    /// Once what has just come up has settled.
    void look(std::string_view name) {
        // Puts the name of the view into the failure messages, since one test calls look many
        // times.
        SCOPED_TRACE(name);
        stepSeconds(1.1f);
        expectScreenReadable();
        snapshot(name);
    }
};

TEST_P(ChristmasScreens, CanBeReadInPlayInTheHintsPanelAndAtTheEnd) {
    const auto& [controls, language, size] = GetParam();
    setLanguage(language);
    begin(controls, 0);
    device::setScreen(size);
    waitForText("Christmas/MissionStart", 10);
    look("start");

    choose("Hints");
    stepSeconds(1.1f);
    // Only the front panel is judged here, not what shows behind it.
    expectReadable(*frontPanel());
    snapshot("hints");
    choose("Close");
    approach("CarConsole");
    look("prompt");

    openShed();
    digOutToolShed();
    // The fifth piece starts the countdown. He then does nothing about it, so the waits below
    // follow it down to the game over.
    collect("Evidence", 5);
    waitForText("Christmas/EscapeNow", 1);
    look("countdown");
    waitForText("Christmas/10SecondsLeft", 60);
    look("ten-seconds");
    waitForText("Depot/late2", 25);
    look("too-late");
    waitForText("Christmas/GameOver", 20);
    look("end-screen");
}

TEST_P(ChristmasScreens, SoCanThePresentsAndTheFlamethrower) {
    const auto& [controls, language, size] = GetParam();
    setLanguage(language);
    begin(controls, 0);
    device::setScreen(size);
    use("HiddenObjectsPanel");
    dealWithInterruption();
    waitForText("Depot/presentsAdvice");
    look("presents-advice");
    collect("Present", 1);
    // The pattern is translated first and filled in afterwards, giving "Collected: 1/4" where the
    // text is left as it is. fmt::runtime is needed because the pattern is not known at compile
    // time.
    waitUntil(
        "the count",
        [] { return bool(hands::findShownText(fmt::format(fmt::runtime(translate("Collected: {}/{}")), 1, 4))); }, 2);
    // It is written over whatever the line showed, and goes when that would have.
    expectScreenReadable();
    snapshot("present-count");

    openShed();
    digOutToolShed();
    fetchFlamethrower();
    look("flamethrower");
    choose("Flame");
    look("flame");
    // The first choice lit the flame for the picture; this one puts it out.
    choose("Flame");
}

INSTANTIATE_TEST_SUITE_P(Christmas, ChristmasScreens,
                         testing::Values(Setting{Controls::KeyboardAndMouse, "Spanish", {1280, 720}},
                                         Setting{Controls::Touch, "Spanish", {2340, 1080}},
                                         Setting{Controls::KeyboardAndMouse, "English", {1280, 720}},
                                         Setting{Controls::Touch, "English", {2340, 1080}}));

}  // namespace
}  // namespace vant

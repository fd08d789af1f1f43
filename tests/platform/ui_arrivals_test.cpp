/*
 * Checks that whatever has just appeared in the interface ignores presses until it has settled.
 * Raw input is fed in from keys, a gamepad, a mouse and a finger, while bringIn hides and shows an
 * object and lets a chosen time pass. Reading news() also empties it, so each check sees just what
 * was heard since the one before.
 */
#include "platform/scheduler.h"
#include "platform/ui/internal/arrivals.h"
#include "ui_fixture.h"

namespace vant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A way of pressing, which goes down or up in the next frame.
struct Device {
    const char* name;
    std::function<void(bool down)> push;
};

// Has to lie inside the button placed at {100, 100}, as the mouse and the finger press here and do
// not follow the button.
const Vec2 kWhere{150, 125};

// The order matters: the skip button test picks Space by its index, 1.
std::vector<Device> devices() {
    const auto key = [](InputButton button) { return [button](bool down) { input::feed::button(button, down); }; };
    return {
        {"Enter", key(Key::Enter)},
        {"Space", key(Key::Space)},
        {"the gamepad's south button", key(PadButton::South)},
        {"the mouse",
         [](bool down) {
             input::feed::mouseMoved(kWhere, {1, 0});
             input::feed::button(MouseButton::Left, down);
         }},
        {"a finger", [](bool down) { down ? input::feed::fingerDown(1, kWhere) : input::feed::fingerUp(1); }},
    };
}

class UiArrivalTest : public UiTest {
protected:
    /// Shows it, and plays on for so long.
    void bringIn(Object& thing, float seconds) {
        // Hidden for two frames first, so that showing it is a new arrival even if it was already
        // on screen.
        thing.setActive(false);
        stepFrames(2);
        thing.setActive(true);
        stepSeconds(seconds);
    }
    void press(const Device& device) {
        device.push(true);
        stepFrames();
        device.push(false);
        stepFrames();
    }

    // They lie on either side of the half second, so playing their difference takes a window from
    // too soon to ready.
    static constexpr float kSoon = 0.3f, kLater = 0.6f;
};

TEST_F(UiArrivalTest, AWindowTakesNoPressInItsFirstHalfSecondNorOneThatBeganBeforeIt) {
    Object& window = addPanel("Window");
    addButton(window, "Yes", {100, 100});
    for (const Device& device : devices()) {
        SCOPED_TRACE(device.name);
        // Goes down before the window appears and comes up after it has settled, so only the early
        // start of the press can be the reason to ignore it.
        device.push(true);
        bringIn(window, kLater);
        device.push(false);
        stepFrames();
        EXPECT_THAT(news(), IsEmpty()) << "held from before";

        bringIn(window, kSoon);
        press(device);
        EXPECT_THAT(news(), IsEmpty()) << "pressed too soon";
        stepSeconds(kLater - kSoon);
        press(device);
        EXPECT_THAT(news(), ElementsAre("Yes"));
    }
}

TEST_F(UiArrivalTest, ASkipButtonAPageAndACancelWaitToo) {
    Button& skip = addButton(canvas, "Skip", {600, 600});
    // Without focus the button can be reached by its shortcut alone, which shows that shortcuts
    // wait as well.
    skip.takesFocus = false;
    skip.object().add<Shortcut>().key = Key::Space;
    bringIn(skip.object(), kSoon);
    press(devices()[1]);
    EXPECT_THAT(news(), IsEmpty()) << "a skip button that has just come";
    stepSeconds(kLater - kSoon);
    press(devices()[1]);
    EXPECT_THAT(news(), ElementsAre("Skip"));

    // A page that comes in a window that stays must wait, and so must a window's cancel.
    Object& window = addPanel("Window");
    window.get<Panel>()->cancelled.add([this] { heard.push_back("cancelled"); });
    Object& first = addBox(window, "First", {0, 0}, {400, 400});
    addButton(first, "Stays", {100, 100});
    Object& second = addBox(window, "Second", {0, 0}, {400, 400});
    addButton(second, "Next", {100, 300});
    second.setActive(false);
    stepSeconds(kLater);
    hands::press(Key::Enter);
    EXPECT_THAT(news(), ElementsAre("Stays"));
    // The window stays and has long settled; what is new is the page within it.
    first.setActive(false);
    bringIn(second, kSoon);
    // This must not wait for the page as hands::click does in the last test, or the press would
    // count.
    hands::mash(Key::Enter);
    EXPECT_THAT(news(), IsEmpty());
    bringIn(window, kSoon);
    hands::mash(Key::Escape);
    EXPECT_THAT(news(), IsEmpty());
    stepSeconds(kLater - kSoon);
    hands::mash(Key::Escape);
    EXPECT_THAT(news(), ElementsAre("cancelled"));
}

TEST_F(UiArrivalTest, ThePlayersHandsWaitForWhatTheyPress) {
    Object& window = addPanel("Window");
    addButton(window, "Yes", {100, 100});
    stepFrames();
    const float shown = unscaledTime();
    // The test plays no time itself, so the wait measured below is spent inside the click.
    hands::click(*window.child(0));
    EXPECT_THAT(news(), ElementsAre("Yes"));
    EXPECT_NEAR(unscaledTime() - shown, ui::Arrivals::kSettlingSeconds, 0.1f);
}

}  // namespace
}  // namespace vant

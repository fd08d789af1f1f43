/*
 * Builds one window with a control of each common kind and uses it as a player would, by finger,
 * gamepad and keyboard. The fixture's constructor wires the window and keeps references to the
 * parts that the tests read back. The first test checks size, place and focus on several screens,
 * and the second checks what the controls do.
 */
#include "scenes/kit/style/style.h"

#include "platform/device.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {
namespace {

class StyleTest : public WorldTest {
protected:
    StyleTest() {
        wire([this] {
            const style::Window window = style::window(style::screen("Menu", 0), "Settings", "Settings", 760);
            root = window.root;
            settings = style::column(window.body);
            notes = style::column(window.body);
            // The row is made last but moved to the front, because the next line takes the body's
            // first child as the place for the tabs.
            style::row(window.body).setSiblingIndex(0);
            style::tabs(*window.body.child(0), {{"System", settings}, {"Notes", notes}});
            volume = style::sliderRow(*settings, "Volume", 0, 1);
            music = style::toggleRow(*settings, "Music");
            style::dropdownRow(*settings, "Quality", {"Low", "High"});
            style::textField(*settings, "Name");
            style::button(style::row(*settings), "Quit", style::Icon::Power);
            style::text(*notes, "Nobody has gone home in weeks.");
            // Closing only deactivates the root, so the tests can still read the window's objects
            // afterwards.
            style::closeButton(window).clicked.add(root, &Object::setActive, false);
        });
    }

    Ref<Object> root, settings, notes;
    Ref<Slider> volume;
    Ref<Toggle> music;
};

TEST_F(StyleTest, EveryControlOfAWindowIsOnScreenThumbSizedAndWithinTheGamepadsReach) {
    for (Vec2 size : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)}) {
        device::setScreen(size);
        for (const Ref<Control>& control : root->getAllInChildren<Control>()) {
            SCOPED_TRACE(control->object().path());
            const Rect pixels = rectOf(control->object()).screenBounds();
            const Rect screen{{0, 0}, size};
            EXPECT_TRUE(screen.contains(pixels.origin) && screen.contains(pixels.max()));
            // Dividing by the canvas scale turns pixels into canvas units: at a scale of 2, a
            // control must be at least 110 pixels on its shorter side.
            EXPECT_GE(std::min(pixels.size.x, pixels.size.y) / screenCanvasScale(), 55);
            // Focus is not reset between controls, so each search sets out from where the last one
            // ended. Controls that take no focus are exempt.
            EXPECT_TRUE(!control->takesFocus || hands::steerFocusTo(control->object()));
        }
    }
}

TEST_F(StyleTest, RowsTabsAndTheCloseButtonWork) {
    hands::tapAt(hands::screenPointOf(volume->track->object(), {0.75f, 0.5f}));
    // A tap on the row's label must leave the value alone, so the check below still expects 0.75
    // from the tap on the track.
    hands::tap(*hands::findShownText("Volume"));
    EXPECT_NEAR(volume->value(), 0.75f, 0.01f);
    hands::tap(music->object());
    EXPECT_TRUE(music->isOn());

    hands::press(PadButton::RightShoulder);
    EXPECT_TRUE(notes->isActive() && !settings->isActive());
    hands::press(Key::Escape);
    EXPECT_FALSE(root->isActive());
}

}  // namespace
}  // namespace vant

/*
 * Feeds key, stick, pad and finger input to small menus and checks which control has the focus and
 * who gets a press, the interface or the game. The "Use" and "Menu" actions write to the same list
 * as the buttons, so that one list shows who heard a press and in what order.
 */
#include "ui_fixture.h"

namespace vant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiFocusTest : public UiTest {
protected:
    UiFocusTest() {
        map.define("Use").bind(PadButton::South).bind(Key::Space).started.add([this] { heard.push_back("use"); });
        map.define("Menu").bind(Key::Escape).started.add([this] { heard.push_back("menu"); });
    }

    /// Buttons "0", "1" and so on, from the top.
    Object& addMenu(int count) {
        Object& panel = addPanel("Menu");
        // Buttons are 50 high and 60 apart, so "0" starts at 600, "1" at 540, and "7" at 180 is
        // still on the screen.
        for (int i = 0; i < count; ++i) addButton(panel, std::to_string(i), {100, 600 - 60 * i});
        return panel;
    }
    static std::string focused() { return focusedControl() ? focusedControl()->object().name : "nothing"; }

    // Must stay above `move`, which is defined through it as the members are initialised.
    ActionMap& map = createObject("Input").add<ActionMap>();
    Action& move = map.define("Move").bindDirections(Key::W, Key::S, Key::A, Key::D).bindStick(Stick::Left);
};

TEST_F(UiFocusTest, PlayNeverPressesAHudButtonEvenAfterItWasTouched) {
    hands::tap(addButton(canvas, "Hud", {0, 0}).object());
    hands::hold(Key::W);
    hands::press(Key::Space);
    hands::press(PadButton::South);
    EXPECT_THAT(heard, ElementsAre("Hud", "use", "use"));
    EXPECT_TRUE(move.isHeld());
    EXPECT_FALSE(input::isPointerWanted());
}

TEST_F(UiFocusTest, ThePressThatClosesAPanelDoesNotReachTheGame) {
    Object& menu = addMenu(2);
    menu.child(1)->get<Button>()->clicked.add(menu, &Object::setActive, false);
    hands::tilt(Stick::Left, {0, -1});
    EXPECT_FALSE(move.isHeld());
    EXPECT_TRUE(input::isPointerWanted());
    // South is also bound to "Use", yet the list holds "1" alone. The stick, tilted all along,
    // moves the player once the panel is gone.
    hands::hold(PadButton::South);
    stepFrames(3);
    EXPECT_THAT(heard, ElementsAre("1"));
    EXPECT_TRUE(move.isHeld());
    EXPECT_EQ(focused(), "nothing");
}

TEST_F(UiFocusTest, AHeldDirectionRepeatsButNotOneHeldFromBeforeThePanelOpened) {
    hands::hold(Key::S);
    hands::tilt(Stick::Left, {0, -1});
    addMenu(8).child(1)->get<Button>()->interactable = false;
    // The focus has to repeat in real time, since game time stands still here.
    setTimeScale(0);
    stepSeconds(1);
    hands::release(Key::S);
    hands::tilt(Stick::Left, {0, 0});
    EXPECT_EQ(focused(), "0");

    // Button "1" is disabled, so the first step goes from "0" to "2". Two repeats follow by 0.55
    // seconds, and the last button ends the run without wrapping round.
    hands::hold(Key::Down);
    stepSeconds(0.3f);
    EXPECT_EQ(focused(), "2");
    stepSeconds(0.25f);
    EXPECT_EQ(focused(), "4");
    stepSeconds(2);
    EXPECT_EQ(focused(), "7");
}

TEST_F(UiFocusTest, TheFocusIsNeverStranded) {
    Object& menu = addMenu(4);
    menu.get<Panel>()->firstFocus = menu.child(3)->get<Button>();
    stepFrames();
    EXPECT_EQ(focused(), "3");
    destroy(menu.child(3));
    stepFrames(2);
    EXPECT_EQ(focused(), "2");

    Object& question = addPanel("Question");
    addButton(question, "Yes", {600, 300});
    hands::press(Key::Left);
    hands::click(*menu.child(0));
    EXPECT_EQ(focused(), "Yes");
    EXPECT_THAT(heard, IsEmpty());

    // The front panel can no longer hold the focus, so it returns to "2", where it was before the
    // question came.
    question.add<FadeGroup>().interactable = false;
    stepFrames();
    EXPECT_EQ(focused(), "2");
}

TEST_F(UiFocusTest, AWaitingPanelShieldsTheMenuBehindIt) {
    Object& menu = addMenu(1);
    Panel& wait = *addPanel("Wait").get<Panel>();
    wait.staysOpen = true;
    hands::press(PadButton::South);
    hands::tap(*menu.child(0));
    EXPECT_THAT(heard, IsEmpty());
    // An empty panel shields what is behind it just while it stays open on purpose.
    wait.staysOpen = false;
    hands::press(PadButton::South);
    EXPECT_THAT(heard, ElementsAre("0"));
}

TEST_F(UiFocusTest, AControlFocusedWhileHiddenHearsOfItOnceItShows) {
    struct Glowing : Control {
        void onFocus() override { ++times; }
        int times = 0;
    };
    Object& menu = addMenu(1);
    Glowing& control = addBox(menu, "Glowing", {0, 0}).add<Glowing>();
    menu.setActive(false);
    control.focus();
    menu.setActive(true);
    stepFrames(2);
    EXPECT_TRUE(control.hasFocus());
    EXPECT_EQ(control.times, 1);
}

TEST_F(UiFocusTest, CancelGoesToTheFrontPanelOrElseToTheGame) {
    Panel& panel = *addMenu(1).get<Panel>();
    // Nobody listens to `cancelled` yet, so Escape is left to the game's "Menu".
    hands::press(Key::Escape);
    panel.cancelled.add([this] { heard.push_back("cancel"); });
    hands::press(Key::Escape);
    hands::press(PadButton::East);
    EXPECT_THAT(heard, ElementsAre("menu", "cancel", "cancel"));
}

}  // namespace
}  // namespace vant

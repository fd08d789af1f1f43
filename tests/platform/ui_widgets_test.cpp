/*
 * Checks where rectangles and layouts put things and how each control answers to touch, mouse,
 * keys and gamepad. Positions are compared in screen pixels and worked out from the sizes given.
 * The control tests go through simulated hands, so a press takes the path through focus and panels
 * that a player's would. Several of them also check that nothing leaks to a button behind or to
 * the game.
 */
#include "platform/scene_loading.h"
#include "ui_fixture.h"

namespace vant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UiWidgetTest = UiTest;

TEST_F(UiWidgetTest, RectanglesFollowTheirAnchorsTheScreenAndTheSafeArea) {
    // A unit is two pixels on this screen, and the safe area runs from x 200 to 2900. The corner's
    // right edge is therefore 2900 - 20 = 2880 and its left edge 2880 - 200 = 2680. The inset runs
    // from 200 + 20 to 2900 - 60.
    device::setScreen({3000, 1440}, Rect{{200, 0}, {2700, 1440}});
    Object& safe = canvas.addChild("Safe").add<SafeAreaFit>().object();
    UiRect& corner = rectOf(safe.addChild("Corner")).place(anchor::topRight, {-10, -10}, {100, 50});
    UiRect& inset = rectOf(safe.addChild("Inset")).fill({.left = 10, .right = 30, .top = 20});

    EXPECT_EQ(corner.screenBounds().origin, Vec2(2680, 1320));
    EXPECT_EQ(corner.screenBounds().size, Vec2(200, 100));
    EXPECT_EQ(inset.screenBounds().origin, Vec2(220, 0));
    EXPECT_EQ(inset.screenBounds().max(), Vec2(2840, 1400));

    ASSERT_TRUE(corner.moveToScreenPoint({1000, 700}));
    // The rectangle grows from its top right corner, which stays where it was moved. With the
    // scale a local unit is now four pixels, so 40 pixels to the left are -10.
    corner.object().setLocalScale(Vec3(2));
    EXPECT_EQ(corner.screenBounds().max(), Vec2(1000, 700));
    EXPECT_THAT(*corner.screenToLocal({960, 700}), IsNear(Vec2(-10, 0), 0.01f));
}

TEST_F(UiWidgetTest, LayoutsShareSpareRoomAndSkipWhatIsHidden) {
    Layout& layout = addBox(canvas, "Row", {0, 0}, {500, 100}).add<Layout>();
    layout.spacing = 10;
    const auto add = [&](Vec2 size) -> UiRect& { return rectOf(addBox(layout.object(), "Item", {}, size)); };
    const auto expectAt = [](UiRect& item, Vec2 origin, Vec2 size) {
        EXPECT_THAT(item.screenBounds().origin, IsNear(origin, 0.01f));
        EXPECT_THAT(item.screenBounds().size, IsNear(size, 0.01f));
    };
    UiRect& fixed = add({100, 40});
    // If the hidden item were counted, the stretching one would be 110 narrower, by its width and
    // one more gap.
    add({100, 40}).object().setActive(false);
    UiRect& stretching = add({0, 0});
    UiRect& last = add({50, 20});

    layout.kind = Layout::Kind::Row;
    expectAt(fixed, {0, 30}, {100, 40});
    // Items without a size share what is left: 500 - 100 - 50 - 2 * 10 = 330. Across the row the
    // item fills the full height, while the fixed one keeps its 40 and is centred at 30.
    expectAt(stretching, {110, 0}, {330, 100});
    layout.kind = Layout::Kind::Column;
    // The same sum by height: 100 - 40 - 20 - 2 * 10 = 20, counted from the top.
    expectAt(stretching, {0, 30}, {500, 20});
    layout.kind = Layout::Kind::Grid;
    layout.columns = 2;
    // Cells are 100 by 40, and the last item is stretched to fill its own. Two columns take 210
    // and two rows 90, so the centred grid starts at x 145 and its lower row at y 5.
    expectAt(last, {145, 5}, {100, 40});
}

TEST_F(UiWidgetTest, SettingAControlClampsAndTellsOnlyOfChanges) {
    Slider& slider = canvas.addChild("Slider").add<Slider>();
    Toggle& toggle = canvas.addChild("Toggle").add<Toggle>();
    Dropdown& dropdown = canvas.addChild("Dropdown").add<Dropdown>();
    dropdown.options = {"a", "b", "c"};
    std::vector<float> told;
    // Takes a float so that one list can hold the values of all three controls, with a toggle that
    // is on as 1.
    const auto note = [&](float value) { told.push_back(value); };
    slider.changed.add(note);
    toggle.changed.add(note);
    dropdown.changed.add(note);

    // The value starts at 0, so the new range lifts it to 2, which is the first change told.
    slider.setRange(2, 10);
    slider.setValue(50);
    // Clamped to 10, which it already is, so nobody is told. NAN is ignored as well.
    slider.setValue(11);
    slider.setValue(NAN);
    slider.setValueSilently(4);
    toggle.setOn(false);
    toggle.setOn(true);
    toggle.setOnSilently(false);
    // Clamped to 0, the option already chosen, so this is silent, while 7 becomes 2 and is told.
    dropdown.setValue(-1);
    dropdown.setValue(7);
    dropdown.setValueSilently(1);
    EXPECT_THAT(told, ElementsAre(2, 10, 1, 2));
    EXPECT_TRUE(slider.value() == 4 && !toggle.isOn() && dropdown.value() == 1);
}

TEST_F(UiWidgetTest, ASliderFollowsThePointerAndKeepsTheKeysAlongIt) {
    Object& panel = addPanel();
    Slider& slider = addBox(panel, "Slider", {100, 300}, {200, 40}).add<Slider>();
    slider.fill = rectOf(slider.object().addChild("Fill"));
    Button& below = addButton(panel, "Below", {100, 100});
    addButton(panel, "Beside", {400, 300});

    // The finger leaves the slider upwards but still steers it, and only its x matters: (150 -
    // 100) / 200 = 0.25.
    hands::dragFinger({290, 320}, {150, 600});
    hands::liftFinger();
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_FLOAT_EQ(slider.fill->bounds().size.x, 50);
    // Right belongs to the slider and adds 0.05, although there is a button to the right. Down
    // does not run along the slider, so it moves the focus on.
    hands::press(Key::Right);
    EXPECT_FLOAT_EQ(slider.value(), 0.3f);
    hands::press(Key::Down);
    EXPECT_TRUE(below.hasFocus());
}

TEST_F(UiWidgetTest, ADropdownIsChosenFromOrDismissedWithAnyDevice) {
    Object& panel = addPanel();
    addButton(panel, "Other", {800, 600});
    Dropdown& dropdown = addBox(panel, "Quality", {100, 20}, {200, 50}).add<Dropdown>();
    dropdown.options = {"Low", "Middle", "High"};

    hands::tap(dropdown.object());
    hands::tap(*hands::findShownText("High"));
    EXPECT_EQ(dropdown.value(), 2);

    // Opens the list, goes up from "High" to "Middle" and takes it. The focus must then return to
    // the dropdown, because the keys below start from there.
    for (PadButton button : {PadButton::South, PadButton::Up, PadButton::South}) hands::press(button);
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_TRUE(dropdown.hasFocus());

    // Escape closes the list without taking the option that Up had reached.
    for (Key key : {Key::Enter, Key::Up, Key::Escape}) hands::press(key);
    EXPECT_FALSE(dropdown.isOpen());
    hands::click(dropdown.object());
    // The point lies on the button "Other", but the click is spent on closing the list, so the
    // button stays silent.
    hands::clickAt({810, 610});
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(UiWidgetTest, AListScrollsByDragWheelAndFocusAndHidesWhatIsOutside) {
    ScrollView& view = addBox(addPanel(), "List", {100, 300}, {100, 100}).add<ScrollView>();
    Object& content = view.object().addChild("Content").add<Layout>().object();
    view.content = rectOf(content);
    for (int i = 0; i < 6; ++i) addButton(content, std::to_string(i), {});

    // The view shows 300 to 400 and the fourth button lies at 200 to 250, so the tap lands outside
    // the list and must not reach it.
    hands::tap(*content.child(3));
    hands::dragFinger({150, 310}, {150, 340});
    hands::liftFinger();
    EXPECT_THAT(heard, IsEmpty());
    // Six buttons of 50 make 300, of which 100 show. The 30 pixels of the drag are thus 0.15 of
    // the 200 that can scroll.
    EXPECT_FLOAT_EQ(view.progress(), 0.15f);

    hands::moveMouseTo({150, 350});
    input::feed::mouseWheel(-10);
    hands::clickAt({150, 310});
    EXPECT_THAT(heard, ElementsAre("5"));

    // Moving the focus to a button outside the view brings it into view, here by scrolling back to
    // the top.
    ASSERT_TRUE(hands::steerFocusTo(*content.child(0)));
    EXPECT_EQ(view.progress(), 0);
}

TEST_F(UiWidgetTest, ATextFieldEditsByCharacterAndKeepsItsKeysFromTheGame) {
    TextField& field = addBox(canvas, "Name", {0, 0}, {300, 50}).add<TextField>();
    field.display = field.object().addChild("Text").add<Label>();
    field.maxLength = 5;
    // Returning 0 rejects the character.
    field.validate = [](const std::string&, int, char32_t added) { return added == U'!' ? 0 : added; };
    field.textSelected.add(
        [&](const std::string&, int from, int to) { heard.push_back(fmt::format("{}-{}", from, to)); });
    field.submitted.add([&](const std::string& text) { heard.push_back("submit " + text); });
    field.editEnded.add([&] { heard.push_back("end"); });

    hands::click(field.object());
    hands::type("añ!o\n€xyz");
    // The "!" is refused and the line break dropped, then the field is full at five. Characters
    // are counted, not bytes, or the accented letter and the euro sign would fill it sooner.
    EXPECT_EQ(field.text(), "año€x");
    // Left steps before the "x", Backspace removes the euro sign, and Home and Delete take the
    // "a", which leaves "ñox".
    for (Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) hands::press(key);
    hands::hold(Key::Shift);
    EXPECT_FALSE(input::isHeld(Key::Shift));
    // With Shift held this selects the "ñ", told as 0-1, and the "B" typed next replaces it.
    hands::press(Key::Right);
    hands::type("B");
    hands::press(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("0-1", "submit Box", "end"));
    EXPECT_FALSE(field.isEditing());

    hands::tap(field.object());
    hands::type("es!!too long");
    hands::press(PadButton::Start);
    EXPECT_EQ(field.text(), "Boxes");
}

TEST_F(UiWidgetTest, TheTextKeyboardTakesTouchKeysAndGamepad) {
    Action& menu = createObject("Input").add<ActionMap>().define("Menu").bind(Key::Escape).bind(PadButton::Start);
    menu.started.add([this] { heard.push_back("menu"); });
    const TextKeyboard keyboard = TextKeyboard::open();
    // The 7 is erased again, and the shift key turns the "q" into a capital.
    for (const char* key : {"ñ", "7", "⌫", "⇧", "q"}) hands::tap(*findObject(key));
    // A real keyboard sends both a key press and its text. The result must have one space, not
    // two.
    input::feed::button(Key::Space, true);
    hands::type(" w");
    hands::press(PadButton::LeftShoulder);
    ASSERT_TRUE(hands::steerFocusTo(*findObject("3")));
    hands::press(PadButton::South);
    EXPECT_TRUE(keyboard.isShown());
    // Start is bound to "Menu" too, but it closes the keyboard and the game hears nothing, as with
    // Escape below.
    hands::press(PadButton::Start);
    EXPECT_EQ(keyboard.status(), TextKeyboard::Status::Done);
    EXPECT_EQ(keyboard.text(), "ñQ w3");

    const TextKeyboard cancelled = TextKeyboard::open("kept");
    hands::press(Key::Escape);
    EXPECT_EQ(cancelled.status(), TextKeyboard::Status::Cancelled);
    EXPECT_EQ(cancelled.text(), "kept");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(input::isPointerWanted());
}

TEST_F(UiWidgetTest, NobodyWaitsForEverOnAKeyboardThatIsGone) {
    // Opening the second keyboard ends the first at once, before any frame has passed, so that
    // whoever polls it can stop waiting.
    const TextKeyboard first = TextKeyboard::open(), second = TextKeyboard::open();
    EXPECT_EQ(first.status(), TextKeyboard::Status::FocusLost);
    stepFrames();
    EXPECT_TRUE(isTextKeyboardShown());
    registerScene({"Next", [] {}});
    loadScene("Next");
    stepFrames(2);
    EXPECT_EQ(second.status(), TextKeyboard::Status::FocusLost);
}

}  // namespace
}  // namespace vant

/*
 * Checks who receives a press when canvases, drag areas, colliders and game actions compete for
 * the same point. Listeners and buttons write to the fixture's list, and `news()` empties it, so
 * each check sees just the events since the one before. Fingers, mouse, shortcut keys and gamepad
 * are all expected to end in the same pointer events.
 */
#include "platform/physics.h"
#include "platform/renderer/camera.h"
#include "ui_fixture.h"

namespace vant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component, PointerTarget {
    explicit Listener(std::vector<std::string>& into) : heard(into) {}
    void onPointerEnter(const PointerEvent&) override { heard.push_back("enter"); }
    void onPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
    void onPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void onPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void onClick(const PointerEvent&) override { heard.push_back("click"); }

    // Borrowed, so it must outlive the component. With the fixture's `heard` it does, because the
    // fixture's destructor quits the world before its members go.
    std::vector<std::string>& heard;
};

struct DragArea : Component, DragTarget {
    void onDragStart(const PointerEvent&) override { dragging = true; }
    void onDrag(const PointerEvent& event) override { total += event.movement; }
    void onDragEnd(const PointerEvent&) override { dragging = false; }

    bool dragging = false;
    // The sum of the movements, which equals the way from the first point to the last however many
    // frames the drag took.
    Vec2 total{0};
};

class UiPointerTest : public UiTest {
protected:
    // Tests with a canvas in the world ask `mainCamera()` for the screen points they click.
    UiPointerTest() { createObject("Camera").add<Camera>().isMain = true; }
};

TEST_F(UiPointerTest, ATapWithinOneFrameOfAPausedGameRaisesEverythingInOrder) {
    addBox(canvas, "Target", {0, 0}).add<Listener>(heard);
    setTimeScale(0);
    // Feeding the finger directly lets it come down and lift without a step in between, so neither
    // event may swallow the other.
    input::feed::fingerDown(3, {10, 10});
    hands::liftFinger(3);
    EXPECT_THAT(news(), ElementsAre("enter", "down", "up", "click", "exit"));

    // The finger ends outside the 100 by 50 box, so "exit" comes before "up" and there is no
    // click.
    hands::dragFinger({10, 10}, {500, 500});
    hands::liftFinger();
    EXPECT_THAT(news(), ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(UiPointerTest, FingersWorkIndependently) {
    DragArea& look = canvas.addChild("Look").add<DragArea>();
    DragArea& stick = addBox(canvas, "Stick", {0, 0}, {300, 300}).add<DragArea>();
    Button& fire = addButton(canvas, "Fire", {1100, 50});

    // The finger ends at x 400, beyond the stick's 300, but the drag still belongs to the area
    // where it began. The stick therefore counts the full (300, 0) and the look area nothing of
    // it.
    hands::dragFinger({100, 100}, {400, 100}, 1);
    hands::dragFinger({800, 400}, {800, 440}, 2);
    hands::tap(fire.object());
    // Finger 1 stays down, which is why the stick is still dragging below and the look area is
    // not.
    hands::liftFinger(2);

    EXPECT_THAT(heard, ElementsAre("Fire"));
    EXPECT_TRUE(stick.dragging && !look.dragging);
    EXPECT_EQ(stick.total, Vec2(300, 0));
    EXPECT_EQ(look.total, Vec2(0, 40));

    stick.object().setActive(false);
    stepFrames();
    EXPECT_FALSE(stick.dragging) << "a control that is hidden under the thumb must let go";
}

TEST_F(UiPointerTest, TheFrontCanvasGetsThePressUnlessItLetsItThrough) {
    Canvas& front = createObject("Front").add<Canvas>();
    front.sortingOrder = 1;
    Object& later = createObject("Later").add<Canvas>().object();
    Object& button = addButton(later, "Behind", {0, 0}).object();
    front.object().add<Picture>();
    // Emptying the list on each call keeps an earlier click from counting for a later one.
    const auto reaches = [&] {
        hands::click(button);
        return !news().empty();
    };

    EXPECT_TRUE(reaches());
    FadeGroup& fade = front.object().add<FadeGroup>();
    fade.alpha = 0;
    EXPECT_FALSE(reaches());
    fade.alpha = 1;
    fade.blocksPointer = false;
    EXPECT_TRUE(reaches());
    // Blocking is switched back on so that the disabled canvas alone can explain why the next
    // click gets through.
    fade.blocksPointer = true;
    front.enabled = false;
    EXPECT_TRUE(reaches());
    later.add<FadeGroup>().interactable = false;
    EXPECT_FALSE(reaches());
}

TEST_F(UiPointerTest, AClickIsEitherTheInterfacesOrTheGames) {
    Action& use = createObject("Input").add<ActionMap>().define("Use").bind(MouseButton::Left);
    use.started.add([this] { heard.push_back("use"); });
    Object& button = addButton(canvas, "Button", {0, 0}).object();

    hands::click(button);
    EXPECT_THAT(news(), ElementsAre("Button"));
    // A drag area has nothing to click, yet it keeps the mouse button from the game.
    hands::click(addBox(canvas, "Look", {500, 0}).add<DragArea>().object());
    EXPECT_THAT(news(), IsEmpty());
    // With the cursor locked the mouse no longer points at the interface, so a click on the same
    // button reaches the game.
    input::setCursorLocked(true);
    hands::click(button);
    EXPECT_THAT(news(), ElementsAre("use"));
}

TEST_F(UiPointerTest, AShortcutHoldsItsObjectDownAndNamesItselfByDevice) {
    Object& arrow = addBox(canvas, "Arrow", {0, 0});
    arrow.add<Listener>(heard);
    Shortcut& shortcut = arrow.add<Shortcut>();
    shortcut.key = Key::F;
    shortcut.padButton = PadButton::RightShoulder;
    shortcut.hint = arrow.addChild("Hint").add<Label>();

    hands::hold(Key::F);
    EXPECT_THAT(news(), ElementsAre("enter", "down"));
    // The shortcut takes the key for itself, so the game does not see F as held.
    EXPECT_FALSE(input::isHeld(Key::F));
    EXPECT_EQ(shortcut.hint->text, "F");
    hands::release(Key::F);
    EXPECT_THAT(news(), ElementsAre("up", "click", "exit"));

    addButton(addPanel(), "InFront", {500, 500});
    // The panel in front stops the shortcut from pressing, but its hint still changes to the name
    // on the device used last.
    hands::press(PadButton::RightShoulder);
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_EQ(shortcut.hint->text, "RB");
}

TEST_F(UiPointerTest, CollidersTakeTapsThroughTheLookAreaAndTheUseButtonAtTheCentre) {
    Object& pad = createObject("Pad", {0, 0, 3});
    pad.add<BoxCollider>();
    pad.add<Listener>(heard);
    canvas.addChild("Look").add<DragArea>();
    createObject("Input")
        .add<ActionMap>()
        .define("Use")
        .bind(MouseButton::Left)
        .bind(PadButton::South)
        .pressViewCentre();
    const Vec2 centre = kReferenceScreen / 2.0f;
    // Counts the presses since the last look and empties the list, so every call starts from zero.
    const auto presses = [&] { return std::ranges::count(news(), "down"); };

    hands::tapAt(centre);
    EXPECT_EQ(presses(), 1);
    hands::tapAt({10, 10});
    EXPECT_EQ(presses(), 0);
    // A mouse click is also the "Use" button, and both ways lead to the same collider. It must
    // still be pressed once, not twice.
    hands::clickAt(centre);
    EXPECT_EQ(presses(), 1);
    hands::press(PadButton::South);
    EXPECT_THAT(news(), ElementsAre("enter", "down", "up", "click", "exit"));
    input::setCursorLocked(true);
    // The click is far from the pad, but with a locked cursor the press goes to the centre of the
    // view, where the pad is.
    hands::clickAt({10, 10});
    EXPECT_EQ(presses(), 1);

    // The button's corner lies 20 pixels below and left of the centre and its size is 100 by 50,
    // so it covers the centre and the pad hears nothing.
    addButton(canvas, "Cover", centre - 20.0f);
    hands::tapAt(centre);
    EXPECT_THAT(news(), ElementsAre("Cover"));
}

TEST_F(UiPointerTest, TheGamepadSteersAFreePointer) {
    canvas.add<FreePointer>();
    hands::tilt(Stick::Left, {1, 0});
    stepSeconds(5);
    hands::hold(PadButton::South);
    // The pointer stops at 1279, on the screen, however long the stick is held. The stick itself
    // reads zero because the pointer has used it up.
    EXPECT_EQ(input::tapPosition(), Vec2(1279, 360));
    EXPECT_EQ(input::stick(Stick::Left), Vec2(0));
}

TEST_F(UiPointerTest, AWorldCanvasIsPressedWhereItShowsAndOnlyFromTheFront) {
    Object& sheet = createObject("Sheet", {1, 0, 3}, euler(0, 30, 0));
    sheet.setLocalScale(Vec3(0.005f));
    sheet.add<Canvas>(Vec2(400, 200));
    addButton(sheet, "Corner", {300, 150});
    const auto clickCorner = [&] {
        // The button spans 300 to 400 by 150 to 200 from the bottom left of a 400 by 200 canvas.
        // Measured from the canvas's middle that is 100 to 200 by 50 to 100, so (190, 90) lies on
        // it.
        hands::clickAt(Vec2(mainCamera()->worldToScreen(sheet.pointToWorld({190, 90, 0}))));
    };

    hands::clickAt(Vec2(mainCamera()->worldToScreen(sheet.position())));
    EXPECT_THAT(heard, IsEmpty());
    clickCorner();
    // Turned round, the sheet shows its back. The second click aims at the same point of the sheet
    // but adds nothing to the list.
    sheet.setAngles({0, 180, 0});
    clickCorner();
    EXPECT_THAT(heard, ElementsAre("Corner"));
}

TEST_F(UiPointerTest, AWorldCanvasCannotBePressedThroughAWallButCanThroughItsOwnCase) {
    Object& sheet = createObject("Sheet", {0, 0, 3});
    sheet.setLocalScale(Vec3(0.005f));
    sheet.add<Canvas>(Vec2(400, 200));
    addButton(sheet, "Middle", {150, 75});
    // The case has the sheet's centre, so its front is nearer to the camera than the sheet and
    // would block the press if it counted as a wall.
    createObject("Case", sheet.position()).add<BoxCollider>(Vec3(2, 1, 0.4f));
    auto& wall = createObject("Wall", {0, 0, 2}).add<BoxCollider>(Vec3(4, 4, 0.1f));
    const Vec2 middle(mainCamera()->worldToScreen(sheet.position()));

    hands::clickAt(middle);
    EXPECT_THAT(heard, IsEmpty());
    // As a trigger the wall no longer stops the pointer, while the case is still solid.
    wall.setTrigger(true);
    hands::clickAt(middle);
    EXPECT_THAT(heard, ElementsAre("Middle"));
}

}  // namespace
}  // namespace vant

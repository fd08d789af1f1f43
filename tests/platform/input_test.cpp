/*
 * Feeds made-up key, mouse, gamepad and touch events into the input system and checks the actions
 * bound to them. The hands functions send an event and let a frame pass, so their effect can be
 * read at once, while feed functions and OnScreen::send() just queue a change until the next
 * frame. Tests mix the two to squeeze several changes into one frame. The fixture's actions live
 * in an ActionMap inside the world, and their signals are noted in one list.
 */
#include "platform/input.h"

#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace feed = input::feed;

// A control on the screen that drives the action named by its path. The using declaration makes
// send() callable from the tests.
struct OnScreen : VirtualControl {
    explicit OnScreen(std::string action) : path(std::move(action)) {}
    const std::string& controlPath() const override { return path; }
    using VirtualControl::send;

    std::string path;
};

class InputTest : public WorldTest {
protected:
    InputTest() {
        jump.started.add([this] { heard.push_back("started"); });
        jump.performed.add([this] { heard.push_back("performed"); });
        jump.cancelled.add([this] { heard.push_back("cancelled"); });
    }
    // The listeners write to heard through this. Members are destroyed after this body but before
    // the base class, so the world has to end here, while the list still exists.
    ~InputTest() override { quitWorld(); }

    std::vector<std::string> heard;
    // Members are initialised in the order of their declaration: the map must stand before the
    // actions that are defined on it. The references are kept across later define() calls, so an
    // action must not move when another is added.
    ActionMap& map = createObject("Input").add<ActionMap>();
    Action& jump = map.define("Jump").bind(Key::Space).bind(PadButton::South);
    Action& move = map.define("Move").bindDirections(Key::W, Key::S, Key::A, Key::D).bindStick(Stick::Left);
    Action& look = map.define("Look").bindMouseMovement(0.5f).bindStick(Stick::Right, 30);
};

TEST_F(InputTest, AButtonIsPressedForOneFrameAndHeldUntilItsLastBindingIsReleased) {
    hands::hold(Key::Space);
    EXPECT_TRUE(jump.wasPressed());
    hands::hold(Key::Space);  // The system repeating the key.
    hands::hold(PadButton::South);
    EXPECT_FALSE(jump.wasPressed());
    hands::release(Key::Space);
    EXPECT_TRUE(jump.isHeld());
    hands::release(PadButton::South);
    EXPECT_TRUE(jump.wasReleased());
    EXPECT_THAT(heard, ElementsAre("started", "performed", "cancelled"));
}

TEST_F(InputTest, NoPressIsLostHoweverShort) {
    // This sends no frame, so the press and the release that follows fall into the same one.
    feed::button(Key::Space, true);
    hands::release(Key::Space);
    EXPECT_TRUE(jump.wasPressed() && jump.wasReleased() && !jump.isHeld());
    EXPECT_TRUE(input::wasPressed(Key::Space));

    hands::hold(Key::Space);
    // Up and down again within one frame: the key ends as it began, yet both changes must be
    // reported.
    feed::button(Key::Space, false);
    hands::hold(Key::Space);
    EXPECT_TRUE(jump.wasPressed() && jump.wasReleased() && jump.isHeld());
    hands::release(Key::Space);

    OnScreen& button = createObject("Button").add<OnScreen>("Jump");
    button.send(1);
    button.send(0);
    stepFrames();
    EXPECT_TRUE(jump.wasPressed() && !jump.isHeld());
    EXPECT_EQ(jump.device(), InputDevice::Touch);
}

TEST_F(InputTest, TheStrongestControlGivesTheValue) {
    hands::tilt(Stick::Left, {0.1f, 0.05f});
    // A tilt this small lies in the dead zone. It gives no value and does not make the gamepad the
    // last device either.
    EXPECT_EQ(move.value(), Vec2(0));
    EXPECT_EQ(input::lastDevice(), InputDevice::KeyboardAndMouse);
    hands::tilt(Stick::Left, {-0.575f, 0});
    // The rest of the range is stretched to reach 1: with a dead zone of 0.15, (0.575 - 0.15) /
    // 0.85 = 0.5.
    EXPECT_THAT(move.value(), IsNear(Vec2(-0.5f, 0), 0.001f));

    OnScreen& stick = createObject("Stick").add<OnScreen>("Move");
    stick.send(Vec2(0, 0.8f));
    stepFrames();
    // The stronger control replaces the weaker one; the values are not added, or x would still be
    // -0.5.
    EXPECT_EQ(move.value(), Vec2(0, 0.8f));
    stick.object().setActive(false);
    stepFrames();
    EXPECT_EQ(move.device(), InputDevice::Gamepad);

    hands::hold(Key::W);
    hands::hold(Key::D);
    // Two keys would give a length of 1.41, so the action scales them back to 1, while
    // directionAxes() leaves them as they are.
    EXPECT_THAT(move.value(), IsNear(Vec2(0.7071f), 0.001f));
    EXPECT_EQ(input::directionAxes(), Vec2(1, 1));
}

TEST_F(InputTest, TheMouseTurnsTheViewEquallyAtAnyFrameRate) {
    for (int rate : {30, 60}) {
        setTargetFrameRate(rate);
        hands::moveMouseBy({120, 0});
        // The action gives a speed. 120 at 0.5 becomes 30 at 30 frames a second and 60 at 60, and
        // multiplied by the frame time both turn the view by 1.
        EXPECT_NEAR(look.value().x * frameTime(), 1, 0.001f);
        stepFrames();
        EXPECT_TRUE(look.wasReleased());
    }
}

TEST_F(InputTest, TheMouseIsCapturedOnlyWhileNothingNeedsItAndTheViewNeverJumps) {
    input::setCursorLocked(true);
    EXPECT_TRUE(input::isMouseCaptured());
    EXPECT_FALSE(input::showsCursor());

    FreePointer& puzzle = createObject("Puzzle").add<FreePointer>();
    hands::moveMouseBy({50, 0});
    EXPECT_TRUE(!input::isMouseCaptured() && input::showsCursor());
    EXPECT_EQ(look.value(), Vec2(0));
    puzzle.enabled = false;
    hands::moveMouseBy({50, 0});
    // The first movement after the mouse is captured again is dropped, because it may hold the
    // jump of the pointer. The next one counts.
    EXPECT_EQ(look.value(), Vec2(0));
    hands::moveMouseBy({50, 0});
    EXPECT_GT(look.value().x, 0);

    world().setFocused(false);
    EXPECT_FALSE(input::isMouseCaptured());
}

TEST_F(InputTest, NothingSticksWhenTheFocusOrTheGamepadGoes) {
    hands::hold(PadButton::South);
    hands::tilt(Stick::Left, {1, 0});
    EXPECT_EQ(input::buttonNameOf("Jump"), "A");
    feed::gamepadConnected(false);
    stepFrames();
    EXPECT_FALSE(jump.isHeld() || move.isHeld() || input::hasGamepad());
    EXPECT_EQ(input::buttonNameOf("Jump"), "Space");

    hands::hold(Key::W);
    hands::dragFinger({10, 10}, {20, 20});
    world().setFocused(false);
    stepFrames(2);
    EXPECT_FALSE(move.isHeld());
    EXPECT_THAT(input::fingers(), IsEmpty());
}

TEST_F(InputTest, SwitchingTheMapOffAndOnCancelsWhatIsHeld) {
    hands::hold(Key::Space);
    map.enabled = false;
    // No frame passes between off and on, but the hold must still be cancelled. Space is still
    // down and must not start the action anew, so each signal is heard once.
    map.enabled = true;
    stepFrames();
    EXPECT_FALSE(jump.isHeld());
    EXPECT_THAT(heard, ElementsAre("started", "performed", "cancelled"));
    EXPECT_THROW(map.action("Fly"), std::out_of_range);
}

using PhoneInputTest = WorldTest;

TEST_F(PhoneInputTest, TheMouseActsAsAFinger) {
    options.device = DeviceKind::Phone;
    restartWorld();
    input::setCursorLocked(true);
    hands::moveMouseTo({100, 200});
    hands::hold(MouseButton::Left);
    ASSERT_EQ(input::fingers().size(), 1u);
    EXPECT_EQ(input::tapPosition(), Vec2(100, 200));
    // The press counts as a finger and not also as a mouse button, or one click would act twice.
    // The lock asked for above has no effect on a phone.
    EXPECT_FALSE(input::isHeld(MouseButton::Left) || input::isMouseCaptured());
    EXPECT_EQ(input::lastDevice(), InputDevice::Touch);
}

}  // namespace
}  // namespace vant

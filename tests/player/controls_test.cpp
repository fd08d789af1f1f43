/*
 * Plays through the game's actions with one device at a time, then checks the touch controls more
 * closely. The first test runs once for each set of hands in the list at its end, and `press()`
 * turns the name of an action into a key, a pad button or a tap. The touch tests work with exact
 * pixels, since the stick and the look area depend on where a finger lands and how far it moves.
 */
#include "platform/device.h"
#include "player/input/InputManager.h"
#include "player/input/MyVirtualButton.h"
#include "player/menu/TarniGameMenu.h"
#include "player_test.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/doors/hiding_places.h"

namespace vant {
namespace {

/// One way to do each thing, with a single device.
struct Hands {
    const char* name;
    DeviceKind device;
    /// Without buttons, he taps the on-screen controls.
    std::map<std::string, InputButton> buttons;
};

// The name printed here becomes the name of the test case, so it must be unique and made of
// letters, digits or underscores.
void PrintTo(const Hands& hands, std::ostream* out) { *out << hands.name; }

class OneDevice : public PlayerTest, public testing::WithParamInterface<Hands> {
protected:
    OneDevice() : PlayerTest(GetParam().device) {}

    // The frames before the press let the game notice a change of aim, and those after it let the
    // action take effect. A name missing from a map that is not empty throws at `at()`.
    void press(const std::string& name) {
        stepFrames(2);
        GetParam().buttons.empty() ? hands::tap(control(name)) : hands::press(GetParam().buttons.at(name));
        stepFrames(2);
    }
};

TEST_P(OneDevice, IsEnoughToPlay) {
    auto& mug = addThrowable(Throwable::Mug, kAhead);
    aimAt(mug);
    press("Use");
    ASSERT_TRUE(held());
    // The same button picks the mug up and puts it back, so a third press is needed before there
    // is something to throw.
    press("Use");
    EXPECT_FALSE(held()) << "put back";
    press("Use");
    aimAt(Vec3(9, 1.5f, 0));
    press("Throw");
    EXPECT_FALSE(held());

    // The door below asks for this very key, so it opens only if picking up and storing have
    // worked with the device too.
    aimAt(addItem(eInventoryItems::KEY3, {-1, 1, 0}));
    press("Use");
    press("Store");
    const auto doorway = addDoor({0, 0, -1.5f}, {.key = eInventoryItems::KEY3});
    aimAt(doorway.handle);
    press("Use");
    EXPECT_TRUE(doorway.door.isActive);

    aimAt(addDeskHideout({1.6f, 0, 0}));
    press("Use");
    stepSeconds(1);
    EXPECT_EQ(kit.player->layer(), layers::Default);
    press("GetUp");
    stepSeconds(1);
    // Leaving the hideout ends in a crouch, which the next press then undoes. On the gamepad both
    // are the East button, so its meaning has to change with the player's state.
    EXPECT_FALSE(kit.interaction->currentDock);
    EXPECT_TRUE(kit.movement->isCrouching);
    press("Crouch");
    EXPECT_FALSE(kit.movement->isCrouching);

    press("Eye");
    EXPECT_TRUE(kit.movement->eyeInRecovery);
    press("Notes");
    EXPECT_TRUE(kit.menu->notesPanel->isActive());
}

INSTANTIATE_TEST_SUITE_P(Controls, OneDevice,
                         testing::Values(Hands{"Keyboard",
                                               DeviceKind::Desktop,
                                               {{"Use", Key::E},
                                                {"Throw", Key::G},
                                                {"Store", Key::F},
                                                {"GetUp", Key::Q},
                                                {"Crouch", Key::C},
                                                {"Eye", Key::V},
                                                {"Notes", Key::Tab}}},
                                         Hands{"Gamepad",
                                               DeviceKind::Desktop,
                                               {{"Use", PadButton::South},
                                                {"Throw", PadButton::North},
                                                {"Store", PadButton::West},
                                                {"GetUp", PadButton::East},
                                                {"Crouch", PadButton::East},
                                                {"Eye", PadButton::LeftShoulder},
                                                {"Notes", PadButton::Back}}},
                                         Hands{"Touch", DeviceKind::Phone, {}}),
                         testing::PrintToStringParamName());

using Touch = PhonePlayerTest;

TEST_F(Touch, TheStickComesToTheThumbWhileAnotherFingerLooks) {
    const Vec2 home = hands::screenPointOf(control("StickBase"));
    // The base moves to where the thumb came down, not to where it is now. From there 31 pixels
    // give half of the full deflection.
    hands::dragFinger({300, 300}, {300, 331}, 0);
    EXPECT_THAT(hands::screenPointOf(control("StickBase")), IsNear(Vec2(300, 300), 0.5f));
    EXPECT_THAT(InputManager::Instance->GetMoveVector(), IsNear(Vec2(0, 0.5f), 0.01f));

    // Sideways 72 pixels turn the view by 30 degrees, or 2.4 pixels a degree. At that rate 300
    // pixels up would be 125 degrees, but the view stops at 85.
    hands::dragFinger({700, 400}, {772, 700}, 1);
    input::feed::fingerMoved(0, {300, 500});
    stepSeconds(1);
    EXPECT_NEAR(yaw(), 30, 0.5f);
    EXPECT_NEAR(pitch(), -85, 0.5f);
    EXPECT_NEAR(feet().x, 2, 0.2f);

    // Lifting the thumb must both stop the player and send the base home, or the next touch would
    // start from a stale place.
    hands::liftFinger(0);
    EXPECT_EQ(InputManager::Instance->GetMoveVector(), Vec2(0));
    EXPECT_THAT(hands::screenPointOf(control("StickBase")), IsNear(home, 0.5f));
}

TEST_F(Touch, AStickHiddenUnderTheThumbComesBackAtHomeAndAtRest) {
    const Vec2 home = hands::screenPointOf(control("Stick"));
    hands::dragFinger({300, 300}, {300, 400});
    // The finger stays down while the controls are away and lifts just after they return, so the
    // stick cannot count on a normal end of the drag.
    game->NoMiraNoMueve();
    stepFrames();
    game->SiMiraSiMueve();
    hands::liftFinger();
    EXPECT_EQ(InputManager::Instance->GetMoveVector(), Vec2(0));
    EXPECT_THAT(hands::screenPointOf(control("Stick")), IsNear(home, 0.5f));
}

TEST_F(Touch, GamepadAndFingerHandTheViewOverWithoutAJump) {
    hands::dragFinger({700, 400}, {772, 400});
    hands::liftFinger();
    // Gives the view time to settle, so that the turn by gamepad is not mixed with the rest of the
    // drag.
    stepSeconds(0.5f);
    hands::tilt(Stick::Right, {1, 0});
    stepSeconds(0.25f);
    hands::tilt(Stick::Right, {});
    const float byGamepad = yaw();
    // The 30 degrees come from the 72 pixels dragged, and the 42 from a quarter of a second at
    // full tilt.
    EXPECT_NEAR(byGamepad, 30 + 42, 4);

    // The same drag again must add 30 to where the gamepad left the view. If the touch controls
    // kept an angle of their own, the view would jump back to it.
    hands::dragFinger({700, 400}, {772, 400});
    hands::liftFinger();
    stepSeconds(0.5f);
    EXPECT_NEAR(yaw(), byGamepad + 30, 1);
}

TEST_F(Touch, TheLookAreaLetsTapsThroughToTheWorld) {
    // The finger is still down when the position is read, so the tap reaches the world without
    // waiting for a release.
    input::feed::fingerDown(0, {700, 400});
    stepFrames();
    EXPECT_EQ(input::tapPosition(), Vec2(700, 400));
}

TEST_F(Touch, TheControlsKeepClearOfANotch) {
    const Vec2 before = hands::screenPointOf(control("Menu"));
    // The safe area ends 80 pixels short of the right edge, so the menu button has to move left by
    // the same 80.
    device::setScreen({1280, 720}, Rect{{0, 0}, {1200, 720}});
    stepFrames();
    EXPECT_THAT(hands::screenPointOf(control("Menu")), IsNear(before - Vec2(80, 0), 0.5f));
}

TEST_F(Touch, SubmitOnAVirtualButtonIsAPressAndARelease) {
    auto& button = *control("Fire").get<MyVirtualButton>();
    // Drops the game's own listeners to the press, so that the counter is all that reacts to it.
    button.OnPressEvent.clear();
    // Bound by reference because the counter goes on counting. A copy taken here would still be 0
    // at the check.
    const int& pressed = countOf(button.OnPressEvent);
    const int& released = countOf(button.OnReleaseEvent);
    // No frame is played, so both events must come from within this one call, or the button would
    // be left held down.
    button.onSubmit();
    EXPECT_EQ(std::pair(pressed, released), std::pair(1, 1));
}

}  // namespace

}  // namespace vant

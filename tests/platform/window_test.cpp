/*
 * Pushes SDL events into a real but offscreen window and checks what the input and device
 * functions then report. An event takes effect when the window plays a frame, so each test
 * alternates between the two. The gamepad is a virtual one of SDL's own, which needs no hardware.
 */
#include "platform/window.h"

#include <SDL2/SDL.h>

#include "platform/device.h"
#include "platform/input.h"
#include "platform/ui/control.h"
#include "platform/ui/text_keyboard.h"
#include "support/world_test.h"

namespace vant {
namespace {

class Windowed : public WorldTest {
protected:
    Windowed() {
        // A window that is on no display never has the focus, and gamepads would not be heard.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        window.playFrames(1);
    }

    // SDL copies the event into its queue, so the local one may go. The frame played afterwards is
    // what reads it.
    void happen(SDL_Event event) {
        SDL_PushEvent(&event);
        window.playFrames(1);
    }
    static SDL_Event keyDown(SDL_Scancode code) {
        return {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = code}}};
    }

    Window window{{.width = 200, .height = 100, .offscreen = true}};
};

TEST_F(Windowed, KeysArriveAndAreLetGoWithTheFocus) {
    // Several SDL keys share one key here, such as the 9 of the number pad and Digit9, or the
    // right Shift and Shift.
    const std::pair<SDL_Scancode, Key> keys[] = {{SDL_SCANCODE_Z, Key::Z},
                                                 {SDL_SCANCODE_0, Key::Digit0},
                                                 {SDL_SCANCODE_KP_9, Key::Digit9},
                                                 {SDL_SCANCODE_F12, Key::F12},
                                                 {SDL_SCANCODE_RSHIFT, Key::Shift}};
    for (const auto& [code, key] : keys) {
        happen(keyDown(code));
        EXPECT_TRUE(input::wasPressed(key)) << input::nameOf(key);
    }
    // No key was released above, so Z is still held until the loss of focus lets it go.
    happen({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(world().isFocused());
    EXPECT_FALSE(input::isHeld(Key::Z));
}

TEST_F(Windowed, TheMouseAndFingersCountPixelsFromTheBottomLeft) {
    EXPECT_EQ(device::screenSize(), Vec2(200, 100));
    happen({.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 10}});
    happen({.motion = {.type = SDL_MOUSEMOTION, .x = 33, .y = 14, .xrel = 3, .yrel = 4}});
    // SDL counts y downwards from the top, so 14 becomes 100 - 14 = 86 and a movement of 4 down
    // becomes -4.
    EXPECT_THAT(input::mousePosition(), IsNear(Vec2(33, 86), 1));
    EXPECT_EQ(input::mouseMovement(), Vec2(3, -4));

    happen({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 5, .x = 0.25f, .y = 0.1f}});
    ASSERT_EQ(input::fingers().size(), 1u);
    // SDL gives a finger's place as a share of the window: 0.25 * 200 = 50 and (1 - 0.1) * 100 =
    // 90.
    EXPECT_THAT(input::fingers()[0].position, IsNear(Vec2(50, 90), 0.01f));
}

TEST_F(Windowed, AGamepadCanBePluggedInUsedAndPulledOut) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    window.playFrames(2);
    ASSERT_TRUE(input::hasGamepad());

    // SDL finds a joystick by this id only if it is open. The test opens none itself, so the
    // window must have done so.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // The lowest value of SDL's vertical axis means up, which the game reads as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    // SDL has the trigger as an axis, but the game asks for it as a button.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    window.playFrames(2);
    EXPECT_TRUE(input::isHeld(PadButton::South));
    EXPECT_TRUE(input::isHeld(PadButton::RightTrigger));
    EXPECT_THAT(input::stick(Stick::Left), IsNear(Vec2(0, 1), 0.01f));

    // Nothing is let go before the pad is pulled out, so the button and the stick would stay stuck
    // if the window did not clear them.
    SDL_JoystickDetachVirtual(index);
    window.playFrames(2);
    EXPECT_FALSE(input::isHeld(PadButton::South));
    EXPECT_EQ(input::stick(Stick::Left), Vec2(0));
}

TEST_F(Windowed, TextIsTakenOnlyWhileSomethingAsksForIt) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    const TextKeyboard keyboard = TextKeyboard::open();
    window.playFrames(2);
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Like a player, it waits to see the keyboard before typing into it.
    while (!isSettled(*findObject("TextKeyboard"))) window.playFrames(1);
    // One event can carry several characters, the second of two bytes here.
    happen({.text = {SDL_TEXTINPUT, 0, 0, "añ"}});
    EXPECT_EQ(keyboard.text(), "añ");
}

TEST_F(Windowed, ClosingTheWindowEndsTheLoop) {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    window.play();
    // The fixture has already played one frame, so the low count shows that `play()` returned at
    // once instead of running on.
    EXPECT_EQ(frameNumber(), 2);
}

}  // namespace
}  // namespace vant

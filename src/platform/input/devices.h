#pragma once

// Keys, mouse, gamepad and fingers, read directly. What the interface has used up in a frame (the key that pressed a
// button, the letters typed into a field) does not show here, nor in the actions.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"

namespace vant {

// clang-format off
enum class Key : uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, Space, Enter, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    Shift, Ctrl, Alt,  ///< Either of the pair.
};
/// The four face buttons go by their place on the pad.
enum class PadButton : uint8_t {
    South, East, West, North, Up, Down, Left, Right,
    LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, LeftStick, RightStick, Start, Back,
};
// clang-format on
enum class MouseButton : uint8_t { Left, Right, Middle };
enum class Stick : uint8_t { Left, Right };
enum class InputDevice : uint8_t { KeyboardAndMouse, Touch, Gamepad };

/// Anything that is either down or up.
using InputButton = std::variant<Key, MouseButton, PadButton>;

/// A finger on the screen. One that lands and lifts within a frame is there for that frame with both flags set.
struct Finger {
    int id = 0;
    Vec2 position;  ///< Pixels from the bottom left, like every screen position.
    Vec2 landedAt;
    bool landed = false;
    bool lifted = false;
};

namespace input {

bool isHeld(InputButton button);
/// During this frame. A press and release within one frame shows as both.
bool wasPressed(InputButton button);
bool wasReleased(InputButton button);

/// From the arrows, WASD, the direction pad and the left stick, unsmoothed: x is right, y is forward, each in -1..1.
Vec2 directionAxes();
/// Within the unit circle, y up, and exactly zero near the centre.
Vec2 stick(Stick which);

Vec2 mousePosition();
/// Pixels during this frame, y up. Zero while a panel wants the pointer.
Vec2 mouseMovement();
/// The same in the units of an axis: ten pixels make one.
Vec2 mouseAxes();
/// Notches during this frame, positive away from the player.
float mouseWheel();

const std::vector<Finger>& fingers();
/// Where the player pointed and pressed during this frame, unless a control or panel was in the way: a finger, a click
/// or, with no free pointer, the use action at the centre of the screen.
std::optional<Vec2> tapPosition();

bool hasGamepad();
/// What the player touched last; at first, touch on a phone and the keyboard elsewhere.
InputDevice lastDevice();
InputDevice deviceOf(InputButton button);
/// Short enough to print on a button: "E", "Esc", "LMB", "RB".
std::string nameOf(InputButton button);

}  // namespace input
}  // namespace vant

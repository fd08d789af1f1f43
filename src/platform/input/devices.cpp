/*
 * Answers questions about input from this frame's snapshot in InputState and changes nothing
 * there. Buttons and sticks go through unconsumed, so what the interface has used reads as up or
 * centred, while the mouse position, wheel, fingers and tap are read as they stand. The labels
 * come from a button's place in its enum, so the name tables and the enums must change together.
 */
#include <fmt/core.h>

#include "platform/input/input_state.h"

namespace vant::input {

namespace {

constexpr float kAxisUnitsPerPixel = 0.1f;

// Follows the Key enum from Key::Up on. The assertion below compares the number of names, not
// their order.
constexpr std::array kNamedKeys = {"↑",   "↓",    "←",   "→",    "Space", "Enter", "Esc",  "Tab", "⌫",
                                   "Del", "Home", "End", "PgUp", "PgDn",  "Shift", "Ctrl", "Alt"};
constexpr std::array kMouseNames = {"LMB", "RMB", "MMB"};
constexpr std::array kPadNames = {"A",  "B",  "X",  "Y",  "↑",  "↓",  "←",     "→",
                                  "LB", "RB", "LT", "RT", "LS", "RS", "Start", "Back"};
static_assert(kNamedKeys.size() == InputState::kKeyCount - size_t(Key::Up));
static_assert(kPadNames.size() == InputState::kPadButtonCount);

// Each test relies on the ones before it and on the enum's runs staying in this order. Key::F5 is
// 4 after F1 and becomes "F5"; Key::Space is 4 after Up and picks "Space".
std::string keyName(Key key) {
    const auto after = [key](Key first) { return int(key) - int(first); };
    if (key <= Key::Z) return std::string(1, char('A' + after(Key::A)));
    if (key <= Key::Digit9) return std::to_string(after(Key::Digit0));
    if (key <= Key::F12) return fmt::format("F{}", after(Key::F1) + 1);
    return kNamedKeys[after(Key::Up)];
}

float anyHeld(Key arrow, Key letter, PadButton pad) { return isHeld(arrow) || isHeld(letter) || isHeld(pad) ? 1 : 0; }

}  // namespace

bool isHeld(InputButton button) { return inputState().unconsumed(button).held; }
bool wasPressed(InputButton button) { return inputState().unconsumed(button).pressed; }
bool wasReleased(InputButton button) { return inputState().unconsumed(button).released; }

// Opposite directions cancel, and the stick counts when the buttons come to exactly zero. W with D
// gives (1, 1), which is longer than 1.
Vec2 directionAxes() {
    const Vec2 buttons{anyHeld(Key::Right, Key::D, PadButton::Right) - anyHeld(Key::Left, Key::A, PadButton::Left),
                       anyHeld(Key::Up, Key::W, PadButton::Up) - anyHeld(Key::Down, Key::S, PadButton::Down)};
    return buttons != Vec2(0) ? buttons : stick(Stick::Left);
}

Vec2 stick(Stick which) { return inputState().unconsumed(which); }

Vec2 mousePosition() { return inputState().now.mousePosition; }
Vec2 mouseMovement() { return inputState().lookMovement(); }
Vec2 mouseAxes() { return mouseMovement() * kAxisUnitsPerPixel; }
float mouseWheel() { return inputState().now.wheel; }

const std::vector<Finger>& fingers() { return inputState().now.fingers; }
std::optional<Vec2> tapPosition() { return inputState().tap; }

bool hasGamepad() { return inputState().gamepadConnected; }
InputDevice lastDevice() { return inputState().lastDevice; }

InputDevice deviceOf(InputButton button) {
    return std::holds_alternative<PadButton>(button) ? InputDevice::Gamepad : InputDevice::KeyboardAndMouse;
}

std::string nameOf(InputButton button) {
    if (const Key* key = std::get_if<Key>(&button)) return keyName(*key);
    if (const MouseButton* mouse = std::get_if<MouseButton>(&button)) return kMouseNames[size_t(*mouse)];
    return kPadNames[size_t(std::get<PadButton>(button))];
}

}  // namespace vant::input

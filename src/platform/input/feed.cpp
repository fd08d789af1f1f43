/*
 * Gathers device events in InputState::incoming, where they wait until beginFrame copies them into
 * the frame. Presses, releases, movement and wheel notches add up in between, while positions and
 * held states take the latest value. The last device used is noted at once, without that wait. On
 * a phone the left mouse button and mouse movement are passed on to the finger functions.
 */
#include "platform/input/feed.h"

#include "platform/input/input_state.h"

namespace vant::input::feed {

namespace {

// No real finger may arrive with this id, or the two would share an entry.
constexpr int kMouseFinger = -1;
constexpr float kStickDeadZone = 0.15f;

void noteUse(InputDevice device, bool pointing) {
    InputState& state = inputState();
    state.lastDevice = device;
    state.isPointing = pointing;
    if (device == InputDevice::Gamepad) state.gamepadConnected = true;
}

// Lifted fingers stay listed until the next frame begins, so they are skipped here in case their
// id is already in use again.
Finger* fingerOnScreen(int id) {
    for (Finger& finger : inputState().incoming.fingers) {
        if (finger.id == id && !finger.lifted) return &finger;
    }
    return nullptr;
}

}  // namespace

void button(InputButton which, bool down) {
    InputState::Devices& devices = inputState().incoming;
    const bool isMouse = std::holds_alternative<MouseButton>(which);
    if (isMouse && InputState::mouseIsFinger()) {
        if (which != InputButton(MouseButton::Left)) return;
        return down ? fingerDown(kMouseFinger, devices.mousePosition) : fingerUp(kMouseFinger);
    }

    if (down) noteUse(deviceOf(which), isMouse);
    // Comes before the comparison with the held state, so a repeat adds a keystroke without
    // counting as another press.
    if (down && std::holds_alternative<Key>(which)) devices.keystrokes.push_back({.key = std::get<Key>(which)});
    InputState::Button& state = devices[which];
    // A flag is set on a change and not cleared here: down and up between two frames leave held
    // false with both flags true.
    if (std::exchange(state.held, down) != down) (down ? state.pressed : state.released) = true;
}

void text(std::string_view typed) { inputState().incoming.keystrokes.push_back({.text = std::string(typed)}); }

void mouseMoved(Vec2 position, Vec2 movement) {
    InputState::Devices& devices = inputState().incoming;
    devices.mousePosition = position;
    if (InputState::mouseIsFinger()) return fingerMoved(kMouseFinger, position);
    devices.mouseMovement += movement;
    if (movement != Vec2(0)) noteUse(InputDevice::KeyboardAndMouse, true);
}

void mouseWheel(float notches) { inputState().incoming.wheel += notches; }

void fingerDown(int id, Vec2 position) {
    // Ends a touch whose lift never arrived, so one id has at most one finger down.
    fingerUp(id);
    inputState().incoming.fingers.push_back({.id = id, .position = position, .landedAt = position, .landed = true});
    noteUse(InputDevice::Touch, true);
}

void fingerMoved(int id, Vec2 position) {
    if (Finger* finger = fingerOnScreen(id)) finger->position = position;
}

void fingerUp(int id) {
    if (Finger* finger = fingerOnScreen(id)) finger->lifted = true;
}

void stick(Stick which, Vec2 value) {
    // Tilt grows from zero at the edge of the dead zone instead of jumping: a length of 0.575
    // gives (0.575 - 0.15) / 0.85 = 0.5.
    const float tilt = inverseLerp(kStickDeadZone, 1, length(value));
    inputState().incoming.sticks[size_t(which)] = normalized(value) * tilt;
    if (tilt > 0) noteUse(InputDevice::Gamepad, false);
}

void gamepadConnected(bool connected) {
    InputState& state = inputState();
    state.gamepadConnected = connected;
    if (connected) return;
    state.releaseGamepad();
    if (state.lastDevice == InputDevice::Gamepad) {
        noteUse(InputState::mouseIsFinger() ? InputDevice::Touch : InputDevice::KeyboardAndMouse, true);
    }
}

}  // namespace vant::input::feed

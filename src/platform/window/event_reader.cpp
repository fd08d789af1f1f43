/*
 * Drains SDL's event queue and turns each event into the terms of the input feed: keys by
 * scancode, pointer positions in pixels from the bottom left, triggers as buttons. Quit and focus
 * changes go straight to the world. Events without a counterpart are dropped. Stick positions and
 * trigger states are remembered between events because SDL reports one axis at a time, and they
 * are shared by all gamepads, as if there were a single pad.
 */
#include "platform/window/event_reader.h"

#include <utility>

#include "platform/input/feed.h"
#include "platform/log.h"
#include "platform/world.h"

namespace vant {
namespace {

namespace feed = input::feed;

/// A trigger goes down past the first and comes up below the second, so that it does not chatter in between.
constexpr float kTriggerPress = 0.55f;
constexpr float kTriggerRelease = 0.4f;

/// Keys go by their place on the keyboard, so that WASD is the same four keys in every layout.
std::optional<Key> keyAt(SDL_Scancode code) {
    // Needs both enums to run in the same order without gaps: SDL_SCANCODE_C is 2 past
    // SDL_SCANCODE_A, so it gives the key 2 past Key::A.
    const auto counted = [&](Key first, SDL_Scancode firstCode) { return Key(int(first) + code - firstCode); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return counted(Key::A, SDL_SCANCODE_A);
    // SDL places 0 after 9, in the top row and on the keypad alike, so 0 cannot be counted from 1
    // and is left to the switch.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return counted(Key::Digit1, SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return counted(Key::Digit1, SDL_SCANCODE_KP_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return counted(Key::F1, SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_0:
        case SDL_SCANCODE_KP_0: return Key::Digit0;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Ctrl;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return Key::Alt;
        default: return {};
    }
}

std::optional<MouseButton> mouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return {};
    }
}

std::optional<PadButton> padButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        default: return {};
    }
}

// An empty button is one the game has no name for, and it is ignored. SDL repeats the key-down
// event while a key is held, so the feed can get the same press several times in a row.
void feedButton(std::optional<InputButton> button, Uint8 state) {
    if (button) feed::button(*button, state == SDL_PRESSED);
}

}  // namespace

EventReader::EventReader(const Display& display) : display_(display) {
    // With labels off, SDL's A is the lower button whatever is printed on it, which padButton
    // relies on when it maps A to South.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Gamepads that are already plugged in are announced as added once this has started, so the
    // first read() opens them. A failure costs only the gamepads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) logWarning("Gamepads will not work: {}", SDL_GetError());
}

void EventReader::read() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventReader::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return world().requestQuit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world().setFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world().setFocused(false);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return feedButton(keyAt(event.key.keysym.scancode), event.key.state);
        // Arrives only while text input is switched on, which Window does on demand. The key that
        // typed the character is fed as a key as well.
        case SDL_TEXTINPUT: return feed::text(event.text.text);
        case SDL_MOUSEMOTION:
            return moveMouse({event.motion.x, event.motion.y}, {event.motion.xrel, event.motion.yrel});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Puts the pointer where the click happened before the button changes. The movement is
            // zero because motion events have already reported it.
            moveMouse({event.button.x, event.button.y}, {0, 0});
            return feedButton(mouseButton(event.button.button), event.button.state);
        case SDL_MOUSEWHEEL: return feed::mouseWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return touch(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED: return plug(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return unplug(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return feedButton(padButton(event.cbutton.button), event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION: return moveAxis(event.caxis);
    }
}

void EventReader::moveMouse(Vec2 position, Vec2 movement) const {
    const Vec2 size = display_.sizeInUnits();
    // SDL counts from the top left in window units, and the half moves to the middle of a unit. In
    // a window of 1280 by 720 units and 2560 by 1440 pixels, (0, 0) becomes (0.5, 719.5) and then
    // (1, 1439). The movement stays in window units, with only its y turned over.
    const Vec2 fromBottomLeft(position.x + 0.5f, size.y - position.y - 0.5f);
    feed::mouseMoved(fromBottomLeft * display_.sizeInPixels() / size, {movement.x, -movement.y});
}

void EventReader::touch(const SDL_TouchFingerEvent& event) {
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id fits an int and is not
    // negative.
    const int id = int(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives fractions of the window from the top left: (0.25, 0.25) on 1000 by 800 pixels
    // becomes (250, 600).
    const Vec2 position = Vec2(event.x, 1 - event.y) * display_.sizeInPixels();
    if (event.type == SDL_FINGERDOWN) return feed::fingerDown(id, position);
    // A lifted finger is moved first, so that it is released at its final position.
    feed::fingerMoved(id, position);
    if (event.type == SDL_FINGERUP) feed::fingerUp(id);
}

void EventReader::plug(int deviceIndex) {
    Gamepad gamepad(SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose);
    if (!gamepad) return logWarning("Cannot open a gamepad: {}", SDL_GetError());
    // The device index is only good for opening, as it can shift when pads come and go. Removal is
    // reported by instance id, so that is the key. If the id is already there, the new handle is
    // closed on return.
    gamepads_.try_emplace(SDL_JoystickGetDeviceInstanceID(deviceIndex), std::move(gamepad));
    feed::gamepadConnected(true);
}

void EventReader::unplug(SDL_JoystickID id) {
    // A pad that was not opened here must not reset the others.
    if (gamepads_.erase(id) == 0) return;
    // Were a trigger still remembered as down, its next press would look like no change and be
    // lost. A trigger held on a remaining pad counts as up until its next axis event.
    sticks_.clear();
    triggers_.clear();
    // Whatever it held down is let go, even when another pad stays.
    feed::gamepadConnected(false);
    if (!gamepads_.empty()) feed::gamepadConnected(true);
}

void EventReader::moveAxis(const SDL_ControllerAxisEvent& event) {
    // The axis reaches from -32768 to 32767, so its lowest value would otherwise come out just
    // below -1.
    const float value = std::max(float(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    const auto tilt = [&](Stick stick, int axis, float amount) {
        // The event carries one axis, so the other is taken from the last event that set it.
        sticks_[stick][axis] = amount;
        feed::stick(stick, sticks_[stick]);
    };
    const auto squeeze = [&](PadButton trigger) {
        // The limit depends on the present state: at 0.5 a raised trigger stays up and a pressed
        // one stays down.
        const bool down = value > (triggers_[trigger] ? kTriggerRelease : kTriggerPress);
        if (std::exchange(triggers_[trigger], down) != down) feed::button(trigger, down);
    };
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return tilt(Stick::Left, 0, value);
        // SDL's y grows downwards, so it is negated to make up positive.
        case SDL_CONTROLLER_AXIS_LEFTY: return tilt(Stick::Left, 1, -value);
        case SDL_CONTROLLER_AXIS_RIGHTX: return tilt(Stick::Right, 0, value);
        case SDL_CONTROLLER_AXIS_RIGHTY: return tilt(Stick::Right, 1, -value);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return squeeze(PadButton::LeftTrigger);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return squeeze(PadButton::RightTrigger);
    }
}

}  // namespace vant

/*
 * Keeps two copies of the devices and leads input through each frame. Phase::Input turns what has
 * come in into the current frame; in Phase::PointerEvents the interface consumes its share, then
 * the action maps update, then the interface handles the use action. Consuming leaves the snapshot
 * itself untouched and sets marks that the unconsumed getters respect. Releases caused by a lost
 * focus are written to the incoming copy, so they show from the next frame on.
 */
#include "platform/input/input_state.h"

#include "platform/ui/internal/ui_system.h"

namespace vant {

namespace {

constexpr size_t kFirstPadButton = InputState::kKeyCount + InputState::kMouseButtonCount;

}  // namespace

InputState& inputState() { return world().system<InputState>(); }

InputState::InputState() {
    isPointing = mouseIsFinger();
    if (isPointing) lastDevice = InputDevice::Touch;
}

bool InputState::mouseIsFinger() { return world().options.device == DeviceKind::Phone; }

// Keys, mouse buttons and pad buttons lie end to end in one array. The ranges in consumeKeys,
// consumePadButtons and releaseGamepad depend on this order.
size_t InputState::indexOf(InputButton button) {
    if (const Key* key = std::get_if<Key>(&button)) return size_t(*key);
    if (const MouseButton* mouse = std::get_if<MouseButton>(&button)) return kKeyCount + size_t(*mouse);
    return kFirstPadButton + size_t(std::get<PadButton>(button));
}

void InputState::run(Phase phase) {
    switch (phase) {
        case Phase::Input: beginFrame(); break;
        case Phase::PointerEvents:
            // The interface goes first: it uses up what is meant for it, and its controls feed the actions.
            uiSystem().handleInput();
            updateActions();
            uiSystem().handleUseAction();
            // Noted last, so that lookMovement can tell in the next frame how this one ended.
            pointerWasAway_ = input::isPointerWanted() || !world().isFocused();
            break;
        case Phase::BetweenScenes:
            cursorLocked = false;
            cursorVisible = true;
            break;
        case Phase::FocusLost:
            release(0, kButtonCount);
            incoming.sticks = {};
            for (Finger& finger : incoming.fingers) finger.lifted = true;
            break;
        default: break;
    }
}

void InputState::beginFrame() {
    for (size_t i = 0; i < kButtonCount; ++i) {
        // Must run before the snapshot is replaced, because it asks about the previous frame. A
        // consumed button thus stays hidden through the frame of its release and is freed one
        // frame later, or at once by a new press.
        if (!now.buttons[i].held || incoming.buttons[i].pressed) consumed_[i] = false;
    }
    consumedSticks_ = {};
    now = incoming;

    // Held states, sticks and positions carry over, since devices report changes; flags and sums
    // belong to one frame and start again.
    for (Button& button : incoming.buttons) button.pressed = button.released = false;
    incoming.mouseMovement = {};
    incoming.wheel = 0;
    incoming.keystrokes.clear();
    // The snapshot has just taken these fingers, so a lift is seen for one frame.
    std::erase_if(incoming.fingers, [](const Finger& finger) { return finger.lifted; });
    for (Finger& finger : incoming.fingers) finger.landed = false;
    tap.reset();
}

void InputState::updateActions() {
    useAction = {};
    // Dropping the entry is what brings a stopped or destroyed control back to zero.
    std::erase_if(virtualValues, [](const VirtualValue& entry) { return !entry.source || !entry.source->isRunning(); });
    for (const Ref<ActionMap>& map : Refs<ActionMap>(maps)) map->update();
    // Cleared after the maps have run, so a press sent between two updates is seen by the next one
    // and not again.
    for (VirtualValue& entry : virtualValues) entry.pressed = false;
}

void InputState::consumeIndex(size_t index) {
    // A button that is merely being released is not marked, so its release still reaches the game.
    if (now.buttons[index].held || now.buttons[index].pressed) consumed_[index] = true;
}

void InputState::consume(InputButton button) { consumeIndex(indexOf(button)); }

void InputState::consumeKeys() {
    for (size_t i = 0; i < kKeyCount; ++i) consumeIndex(i);
}

void InputState::consumePadButtons() {
    for (size_t i = kFirstPadButton; i < kButtonCount; ++i) consumeIndex(i);
}

InputState::Button InputState::unconsumed(InputButton button) const {
    const size_t index = indexOf(button);
    return consumed_[index] ? Button{} : now.buttons[index];
}

Vec2 InputState::unconsumed(Stick stick) const {
    return consumedSticks_[size_t(stick)] ? Vec2(0) : now.sticks[size_t(stick)];
}

Vec2 InputState::lookMovement() const {
    // The frame after the pointer comes back still carries movement that was meant for the panel or the desktop.
    const bool isAway = pointerWasAway_ || input::isPointerWanted() || !world().isFocused();
    return isAway ? Vec2(0) : now.mouseMovement;
}

void InputState::release(size_t firstButton, size_t count) {
    for (Button& button : std::span(incoming.buttons).subspan(firstButton, count)) {
        if (std::exchange(button.held, false)) button.released = true;
    }
}

void InputState::releaseGamepad() {
    release(kFirstPadButton, kPadButtonCount);
    incoming.sticks = {};
}

}  // namespace vant

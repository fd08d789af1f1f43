/*
 * Turns raw device state into named actions. Each update, read() gathers the bound controls into
 * one Reading, in which the strongest value wins, and change() compares that with the stored value
 * and raises the events. ActionMap owns the actions, registers itself with the input state while
 * enabled, and resets them when disabled.
 */
#include "platform/input/input_state.h"
#include "platform/scene.h"

namespace vant {

namespace {

constexpr Vec2 kButtonDown{1, 0};
// Mouse movement is scaled to a frame of this length: 10 pixels in a frame of 1/30 s count as 5.
constexpr float kMouseReferenceSeconds = 1.0f / 60;

}  // namespace

struct Action::Reading {
    Vec2 value{0};
    InputDevice device = InputDevice::KeyboardAndMouse;
    /// A button went down during the frame, whether or not it still is.
    bool pressed = false;
    bool released = false;

    void offer(Vec2 candidate, InputDevice from) {
        // On a tie the earlier offer stays, so the order of the sources in read() decides:
        // buttons, directions, sticks, mouse, then on-screen controls.
        if (length(candidate) <= length(value)) return;
        value = candidate;
        device = from;
    }
    void notePress(InputDevice from) {
        pressed = true;
        // A press that is already over has no value to offer, so it names the device only if
        // nothing else is in use.
        if (value == Vec2(0)) device = from;
    }
};

Action& Action::bind(InputButton button) {
    buttons_.push_back(button);
    return *this;
}

Action& Action::bindDirections(InputButton up, InputButton down, InputButton left, InputButton right) {
    directions_.push_back({up, down, left, right});
    return *this;
}

Action& Action::bindStick(Stick stick, float scale) {
    sticks_.push_back({stick, scale});
    return *this;
}

Action& Action::bindMouseMovement(float scale) {
    mouseScale_ = scale;
    return *this;
}

Action& Action::pressViewCentre() {
    pressesViewCentre_ = true;
    return *this;
}

std::string Action::buttonName(InputDevice device) const {
    const auto found = std::ranges::find(buttons_, device, input::deviceOf);
    return found == buttons_.end() ? std::string() : input::nameOf(*found);
}

Action::Reading Action::read() const {
    Reading reading;
    for (InputButton button : buttons_) {
        const InputState::Button state = inputState().unconsumed(button);
        // A button counts from its press on, so one that was already down when the action was reset does not.
        if (state.held && (state.pressed || isHeld())) reading.offer(kButtonDown, input::deviceOf(button));
        if (state.pressed) reading.notePress(input::deviceOf(button));
        reading.released |= state.released;
    }
    for (const Directions& keys : directions_) {
        // Opposite keys cancel out, and a diagonal is shortened from (1, 1) to about (0.71, 0.71).
        const Vec2 direction{input::isHeld(keys.right) - input::isHeld(keys.left),
                             input::isHeld(keys.up) - input::isHeld(keys.down)};
        reading.offer(normalized(direction), input::deviceOf(keys.up));
    }
    for (const auto& [stick, scale] : sticks_) reading.offer(input::stick(stick) * scale, InputDevice::Gamepad);
    // A frame without duration would divide by zero, so the mouse is left out of it.
    if (unscaledFrameTime() > 0) {
        const float perReferenceFrame = kMouseReferenceSeconds / unscaledFrameTime();
        reading.offer(input::mouseMovement() * mouseScale_ * perReferenceFrame, InputDevice::KeyboardAndMouse);
    }
    for (const InputState::VirtualValue& entry : inputState().virtualValues) {
        if (entry.source->controlPath() != name) continue;
        reading.offer(entry.value, InputDevice::Touch);
        if (entry.pressed) reading.notePress(InputDevice::Touch);
    }
    return reading;
}

void Action::update() {
    const Reading reading = read();
    pressed_ = released_ = false;
    // An idle frame keeps the last device.
    if (reading.pressed || reading.value != Vec2(0)) device_ = reading.device;

    // A release and a new press, or a press and its release, may both have come since the last frame.
    if (reading.pressed && reading.released) change(Vec2(0));
    if (reading.pressed && reading.value == Vec2(0)) change(kButtonDown);
    change(reading.value);

    if (pressesViewCentre_) inputState().useAction = {isHeld(), pressed_, released_};
}

void Action::change(Vec2 value) {
    // A steady value raises nothing, so a held button performs once, while a moving stick performs
    // at each new value.
    if (value == value_) return;
    const bool wasHeld = isHeld();
    value_ = value;
    if (!isHeld()) {
        released_ = true;
        return cancelled(*this);
    }
    if (!wasHeld) {
        pressed_ = true;
        started(*this);
    }
    // Asked again because a handler of `started` may have reset the action, for instance by
    // disabling its map.
    if (isHeld()) performed(*this);
}

void Action::reset() {
    // Goes through change() so that listeners of a held action still get `cancelled`. The flags
    // are cleared afterwards, so wasReleased() does not report it.
    change(Vec2(0));
    pressed_ = released_ = false;
}

Action& ActionMap::define(std::string name) {
    Action* existing = find(name);
    // A known name returns the existing action, so further bindings add to it. The list keeps
    // references to actions valid as it grows.
    return existing ? *existing : actions_.emplace_back(std::move(name));
}

Action* ActionMap::find(std::string_view name) {
    const auto found = std::ranges::find(actions_, name, &Action::name);
    return found == actions_.end() ? nullptr : &*found;
}

Action& ActionMap::action(std::string_view name) {
    Action* found = find(name);
    if (!found) throw std::out_of_range(fmt::format("there is no action named '{}'", name));
    return *found;
}

void ActionMap::onEnable() { inputState().maps.push_back(this); }

void ActionMap::onDisable() {
    std::erase(inputState().maps, Ref(this));
    for (Action& each : actions_) each.reset();
}

void ActionMap::update() {
    for (Action& each : actions_) {
        // Checked for each action, since a handler may stop the map halfway through.
        if (isRunning()) each.update();
    }
}

std::string input::buttonNameOf(std::string_view actionName) {
    for (const Ref<ActionMap>& map : inputState().maps) {
        // The first enabled map that knows the action decides, even if its button name is empty.
        if (const Action* action = map->find(actionName)) return action->buttonName(lastDevice());
    }
    return {};
}

}  // namespace vant

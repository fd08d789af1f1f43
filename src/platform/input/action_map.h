#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/devices.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace vant {

/// Something that the player can do, and the controls that do it. It is also fed by every VirtualControl whose path is
/// its name. Of several controls in use at once, the strongest counts.
class Action {
public:
    explicit Action(std::string actionName) : name(std::move(actionName)) {}

    const std::string name;
    /// It has left zero; it has taken a new value other than zero; it is back at zero. Raised before the frame's hooks.
    Event<const Action&> started, performed, cancelled;

    Action& bind(InputButton button);
    /// Four buttons as a vector of length 1.
    Action& bindDirections(InputButton up, InputButton down, InputButton left, InputButton right);
    Action& bindStick(Stick stick, float scale = 1);
    /// Pixels per sixtieth of a second, so that a value multiplied by the frame time does not depend on the frame rate.
    Action& bindMouseMovement(float scale = 1);
    /// Makes it the use action: with no free pointer it presses the collider at the centre of the view.
    Action& pressViewCentre();

    bool isHeld() const { return value_ != Vec2(0); }
    bool wasPressed() const { return pressed_; }
    bool wasReleased() const { return released_; }
    /// A button reads (1, 0) while it is down.
    Vec2 value() const { return value_; }
    /// What gave it its last value other than zero. On-screen controls count as touch.
    InputDevice device() const { return device_; }
    /// The printable name of its first button on that device; empty when it has none.
    std::string buttonName(InputDevice device) const;

private:
    friend class ActionMap;

    struct Directions {
        InputButton up, down, left, right;
    };
    struct ScaledStick {
        Stick stick;
        float scale;
    };
    struct Reading;

    Reading read() const;
    void update();
    void change(Vec2 value);
    void reset();

    std::vector<InputButton> buttons_;
    std::vector<Directions> directions_;
    std::vector<ScaledStick> sticks_;
    float mouseScale_ = 0;
    bool pressesViewCentre_ = false;

    Vec2 value_{0};
    InputDevice device_ = InputDevice::KeyboardAndMouse;
    bool pressed_ = false;
    bool released_ = false;
};

/// The game's actions by name. Disabling it cancels them all, and a button that is still down when it is enabled again
/// has to be pressed anew.
///
///     map.define("Run").bind(Key::Shift).bind(PadButton::LeftStick);
///     map.define("Move").bindDirections(Key::W, Key::S, Key::A, Key::D).bindStick(Stick::Left);
class ActionMap : public PlatformComponent {
public:
    Action& define(std::string name);
    /// Null when there is none.
    Action* find(std::string_view name);
    /// Throws std::out_of_range when there is none.
    Action& action(std::string_view name);

private:
    friend class InputState;

    void onEnable() override;
    void onDisable() override;
    void update();

    std::list<Action> actions_;
};

namespace input {

/// The printable name of the action's button on the device in use; empty for touch or an unknown action.
std::string buttonNameOf(std::string_view actionName);

}  // namespace input
}  // namespace vant

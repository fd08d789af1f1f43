#pragma once

#include <memory>
#include <string_view>

#include "platform/scene.h"

namespace vant {

enum class Controls { KeyboardAndMouse, Gamepad, Touch };
void PrintTo(Controls controls, std::ostream* out);

/// What a player does with one press.
enum class Verb { Use, Throw, Store, Crouch, GetUp, Menu, Notes, Eye, Fire, Reload };

/// Thrown when the player cannot do what a playthrough asks of him.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One kind of device in a player's hands. Everything goes in where the real device's input does.
class Controller {
public:
    static std::unique_ptr<Controller> make(Controls controls);
    virtual ~Controller() = default;

    // These three take effect in the next frame, which the caller plays.

    /// x is right and y forward. It stays until it is changed.
    virtual void move(Vec2 direction, bool run) = 0;
    /// Turns the view by about that yaw and pitch, or as far as the device can in one frame.
    virtual void turn(Vec2 angles) = 0;
    virtual void letGo() = 0;

    // These play the frames that they take.

    virtual void press(Verb verb) = 0;
    /// Presses a control of the interface.
    virtual void choose(Object& control) = 0;
    /// Presses a place on the screen while the pointer is free.
    virtual void pointAt(Vec2 pixel) = 0;
    /// Enters a line on the text keyboard, which must be showing, and confirms it.
    virtual void type(std::string_view text);
};

}  // namespace vant

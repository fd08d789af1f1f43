#pragma once

#include <map>

#include "platform/input/devices.h"
#include "platform/window/display.h"

namespace vant {

/// Hands what happens to the window and its devices on to the world.
class EventReader {
public:
    explicit EventReader(const Display& display);

    /// Everything since the last call.
    void read();

private:
    using Gamepad = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

    void handle(const SDL_Event& event);
    void moveMouse(Vec2 position, Vec2 movement) const;
    void touch(const SDL_TouchFingerEvent& event);
    void plug(int deviceIndex);
    void unplug(SDL_JoystickID id);
    void moveAxis(const SDL_ControllerAxisEvent& event);

    const Display& display_;
    std::map<SDL_JoystickID, Gamepad> gamepads_;
    std::map<Stick, Vec2> sticks_;
    std::map<PadButton, bool> triggers_;
};

}  // namespace vant

#pragma once

#include <optional>
#include <string>

#include "platform/input/devices.h"
#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace vant {

class Label;

/// Lets a key and a gamepad button press its object as a finger would, while it is to be seen and not behind an open
/// panel, and shows the one that suits the device in use. The press does not reach the game's actions.
class Shortcut : public PlatformComponent, public Arranger {
public:
    std::optional<InputButton> key;
    std::optional<PadButton> padButton;
    /// For a button that does what an action does anyway: shows that action's button where it has none of its own.
    std::string action;

    /// Shows the name.
    Ref<Label> hint;
    /// Hidden while there is no name to show, and widened to fit a long one.
    Ref<Object> badge;

    /// For the device in use; empty for touch.
    std::string buttonName() const;

private:
    void arrange(Vec2 size) override;
};

}  // namespace vant

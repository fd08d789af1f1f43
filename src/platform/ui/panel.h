#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace vant {

class Control;
namespace ui {
class Focus;
}

/// A screen or window that the player works in. It is open while it is to be seen and has a usable control. Then the
/// pointer is free, nothing behind its rectangle can be pressed, and if it is the front one the focus is inside it and
/// the keys and stick that move the focus do not reach the game. Controls outside any panel, like those of a HUD, never
/// take the focus by themselves.
class Panel : public PlatformComponent {
public:
    /// Where the focus starts; otherwise on the first control. A window that comes in the middle of play should start
    /// on the choice that costs nothing, so that a press meant for the game decides nothing.
    Ref<Control> firstFocus;
    /// Keeps it open with no usable control, as for a wait during which nothing behind it may be pressed.
    bool staysOpen = false;
    /// Escape or the gamepad's east button, while it is the front one. With no listener those reach the game instead.
    Event<> cancelled;

private:
    friend class ui::Focus;

    Ref<Control> lastFocus_;
};

/// The front one of the open panels, as of the start of this frame.
Ref<Panel> frontPanel();

}  // namespace vant

#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/events.h"

namespace vant {

namespace ui {
class Pointer;
}

/// Something that can be pointed at and can hold the focus: the base of buttons, sliders and a game's own widgets.
/// The toolkit keeps its state, so a derived class overrides any handler or hook without calling the base's.
class Control : public Component, public PointerTarget, public FocusTarget {
public:
    /// When off it hears no events and is passed over by the focus.
    bool interactable = true;
    /// Whether the toolkit lightens, darkens and greys it as it is pointed at, pressed or unusable.
    bool tintsItself = true;
    /// When off it is for pointers and shortcuts only.
    bool takesFocus = true;
    /// The player has brought the mouse or the focus onto it.
    Event<> reached;

    /// Interactable itself and in every fading group above it.
    bool isInteractable() const;
    /// Interactable, running and to be seen.
    bool isUsable() const;
    bool isHovered() const { return pointersOver_ > 0; }
    bool isPressed() const { return pointersDown_ > 0; }
    bool hasFocus() const;
    void focus();

    /// A direction was pressed while it has the focus. True keeps the focus from moving on.
    virtual bool onStep(Vec2 /*direction*/) { return false; }

private:
    friend class ui::Pointer;

    int pointersOver_ = 0;
    int pointersDown_ = 0;
};

/// The control that keys and gamepad work on; empty when there is none.
Ref<Control> focusedControl();
/// A control that is not usable by the next frame, or lies behind an open panel, loses it again.
void setFocus(Ref<Control> control);
/// Whether a press on it counts yet. A control, a shortcut's object or a panel takes no press for the first half second
/// in which it is in use, so that a key mashed for one screen does not carry on into the next. Whatever is not in use
/// has nothing to wait for.
bool isSettled(const Object& object);

}  // namespace vant

#pragma once

// What a component implements, beside being a Component, to hear from the pointer and the focus. An event goes to every
// running component of the object that implements it. In an interface, such an object catches the pointer over its
// whole rectangle, whether or not it draws anything. On an object with a collider, PointerTarget hears presses on it.

#include "platform/math.h"
#include "platform/scene/ref.h"

namespace vant {

class Object;

/// A finger, the mouse, or a shortcut standing in for one.
struct PointerEvent {
    Vec2 position;       ///< Pixels from the bottom left of the screen.
    Vec2 movement;       ///< Pixels since the last event.
    Vec2 pressPosition;  ///< Where it went down.
    Ref<Object> over;    ///< What is under it.
};

/// A finger raises enter before down and exit after up. Up goes to whatever got the down, wherever the pointer is by
/// then; a click follows if it is still over it. A press that a scroll view takes over ends with exit and then up.
class PointerTarget {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onClick(const PointerEvent&) {}

protected:
    ~PointerTarget() = default;
};

/// Hears the drags that begin on its object or below it.
class DragTarget {
public:
    virtual void onDragStart(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}

protected:
    ~DragTarget() = default;
};

/// For components on the object of a Control.
class FocusTarget {
public:
    virtual void onFocus() {}
    virtual void onFocusLost() {}
    /// Enter, Space or the gamepad's south button, while it has the focus.
    virtual void onSubmit() {}

protected:
    ~FocusTarget() = default;
};

}  // namespace vant

#pragma once

#include "platform/scene/object.h"
#include "platform/ui/events.h"

namespace vant {
class Control;
}

namespace vant::ui {

/// One finger, mouse or stand-in for them: turns where it is and whether it is down into events.
class Pointer {
public:
    /// `target` is what is under it there.
    void moveTo(Vec2 position, Ref<Object> target);
    void press();
    void release();
    /// Ends a press without a click, and leaves what it is over.
    void withdraw();

    bool isDown() const { return down_; }
    Ref<Object> over() const { return event_.over; }

private:
    void hover(Ref<Object> target);
    void drag();
    void endPress();

    PointerEvent event_;
    bool down_ = false;
    bool dragging_ = false;
    Ref<Object> hovered_, pressed_, dragged_;
    Ref<Control> hoveredControl_, pressedControl_;
};

}  // namespace vant::ui

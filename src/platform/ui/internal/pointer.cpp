#include "platform/ui/internal/pointer.h"

#include "platform/input/devices.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/internal/placement.h"
#include "platform/ui/panel.h"

namespace vant::ui {

namespace {

/// How far a press may wander, in canvas units, before something around the pressed thing takes it for a drag.
constexpr float kPressSlack = 12;

/// The end of something is told even to a component that has stopped running since it heard the beginning.
enum class Moment { Beginning, End };

template <class Target>
void tell(Ref<Object> object, Moment moment, void (Target::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    object->broadcast([&](Component& component) {
        Target* target = dynamic_cast<Target*>(&component);
        if (target && (moment == Moment::End || component.isRunning())) (target->*handler)(event);
    });
}

bool listens(Ref<Object> object) {
    const Control* control = object ? running<Control>(*object) : nullptr;
    return object && (!control || control->isInteractable());
}

Ref<Object> dragTargetAround(Ref<Object> object) {
    while (object && !(running<DragTarget>(*object) && listens(object))) object = object->parent();
    return object;
}

bool hasVanished(Ref<Object> object) { return object && !(object->isActive() && inheritedBy(*object).isSeen()); }

}  // namespace

void Pointer::moveTo(Vec2 position, Ref<Object> target) {
    event_.movement = position - event_.position;
    event_.position = position;
    event_.over = target;
    if (hasVanished(pressed_) || hasVanished(dragged_)) return withdraw();
    if (dragged_ && event_.movement != Vec2(0)) drag();

    // A press belongs to what it began on, so a thumb that slides off the stick lights up nothing else.
    const bool mayHover = !down_ || target == pressed_;
    hover(mayHover && listens(target) ? target : nullptr);
}

void Pointer::hover(Ref<Object> target) {
    if (target == hovered_) return;
    if (const Ref<Control> control = std::exchange(hoveredControl_, {})) --control->pointersOver_;
    tell(std::exchange(hovered_, target), Moment::End, &PointerTarget::onPointerExit, event_);
    if (!target) return;

    hoveredControl_ = running<Control>(*target);
    if (hoveredControl_) {
        ++hoveredControl_->pointersOver_;
        if (input::lastDevice() != InputDevice::Touch) hoveredControl_->reached();
    }
    tell(target, Moment::Beginning, &PointerTarget::onPointerEnter, event_);
}

void Pointer::press() {
    if (down_) release();
    down_ = true;
    event_.pressPosition = event_.position;
    event_.movement = {};
    // Something that has only just come keeps the press from reaching what lies behind it, but does not take it.
    const bool isTaken = !hovered_ || isSettled(*hovered_);
    pressed_ = isTaken ? hovered_ : nullptr;
    dragged_ = dragTargetAround(event_.over);
    pressedControl_ = isTaken ? hoveredControl_ : nullptr;
    if (pressedControl_) {
        ++pressedControl_->pointersDown_;
        if (pressedControl_->takesFocus && pressed_->getInParents<Panel>()) pressedControl_->focus();
    }
    tell(pressed_, Moment::Beginning, &PointerTarget::onPointerDown, event_);
}

void Pointer::drag() {
    if (!dragging_) {
        if (pressed_ && pressed_ != dragged_) {
            if (distance(event_.position, event_.pressPosition) < kPressSlack * screenCanvasScale()) return;
            hover({});
            endPress();
            event_.movement = event_.position - event_.pressPosition;
        }
        dragging_ = true;
        tell(dragged_, Moment::Beginning, &DragTarget::onDragStart, event_);
    }
    tell(dragged_, Moment::Beginning, &DragTarget::onDrag, event_);
}

void Pointer::endPress() {
    if (const Ref<Control> control = std::exchange(pressedControl_, {})) --control->pointersDown_;
    tell(std::exchange(pressed_, {}), Moment::End, &PointerTarget::onPointerUp, event_);
}

void Pointer::release() {
    if (!std::exchange(down_, false)) return;
    const Ref<Object> clicked = pressed_ == hovered_ ? pressed_ : nullptr;
    endPress();
    if (listens(clicked)) tell(clicked, Moment::Beginning, &PointerTarget::onClick, event_);
    const Ref<Object> dragged = std::exchange(dragged_, {});
    if (std::exchange(dragging_, false)) tell(dragged, Moment::End, &DragTarget::onDragEnd, event_);
}

void Pointer::withdraw() {
    hover({});
    release();
    event_.over = {};
}

}  // namespace vant::ui

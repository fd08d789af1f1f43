/*
 * Turns a drag into a stick value: pointer travel since the press, measured in the parent's space,
 * is held within a circle, shifts the knob from its resting place and is sent as a fraction of the
 * range.
 */
#include "player/input/ScreenControl.h"

#include "platform/ui/rect.h"

namespace vant {

void ScreenStick::onFirstFrame() { _startPos = rectOf(object()).position(); }

void ScreenStick::onPointerDown(const PointerEvent& event) {
    _pointerDownPos = rectOf(object()).screenToParent(event.position).value_or(Vec2(0));
}

void ScreenStick::onDrag(const PointerEvent& event) {
    const Vec2 travel = rectOf(object()).screenToParent(event.position).value_or(_pointerDownPos) - _pointerDownPos;
    // With a range of 50, a travel of (60, 80) is 100 long and becomes (30, 40), which is sent as
    // (0.6, 0.8).
    displace(length(travel) > _movementRange ? normalized(travel) * _movementRange : travel);
}

void ScreenStick::onPointerUp(const PointerEvent& /*event*/) { displace({}); }

void ScreenStick::displace(Vec2 offset) {
    rectOf(object()).setPosition(_startPos + offset);
    send(offset / _movementRange);
}

}  // namespace vant

/*
 * Holds a value within two limits and maps pointer positions and key steps onto it. Drags, steps
 * and range changes all go through setValue(), which compares the value after rounding and
 * clamping, so listeners hear of real changes only.
 */
#include "platform/ui/slider.h"

#include "platform/scene/object.h"
#include "platform/ui/scroll_view.h"

namespace vant {

void Slider::setValueSilently(float value) {
    // Ignores NaN, which a clamp would let through. Rounding comes first so that the limits hold
    // even if they are not whole.
    if (!std::isnan(value)) value_ = std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
}

void Slider::setValue(float value) {
    const float before = value_;
    setValueSilently(value);
    if (value_ != before) changed(value_);
}

void Slider::setRange(float minimum, float maximum) {
    min_ = minimum;
    // A maximum below the minimum is raised to it, which keeps the clamp valid.
    max_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::onDrag(const PointerEvent& event) {
    constexpr float kGrabReach = 30;
    const UiRect& along = track ? *track : rectOf(object());
    const std::optional<Vec2> point = along.screenToLocal(event.position);
    const std::optional<Vec2> pressed = along.screenToLocal(event.pressPosition);
    const Rect bounds = along.bounds();
    if (!point || !pressed) return;
    // Judged by where the press began, so a drag that started on the track keeps its hold when it
    // strays before the start.
    if ((*pressed)[vertical] >= bounds.origin[vertical] - kGrabReach) {
        setValue(lerp(min_, max_, ((*point - bounds.origin) / bounds.size)[vertical]));
    } else if (const Ref<ScrollView> list = object().getInParents<ScrollView>()) {
        list->onDrag(event);
    }
}

bool Slider::onStep(Vec2 direction) {
    constexpr float kSteps = 20;
    const float step = (max_ - min_) / kSteps;
    // For whole numbers in 0..10 the plain step is 0.5, and going down from 3 would give 2.5 and
    // round back to 3; rounded up, the step is 1.
    setValue(value_ + direction[vertical] * (wholeNumbers ? std::ceil(step) : step));
    // True even at the end of the range, where the value stays as it is.
    return direction[vertical] != 0;
}

void Slider::arrange(Vec2) {
    if (fill) {
        fill->anchorMin[vertical] = 0;
        fill->anchorMax[vertical] = fraction();
    }
    if (handle) handle->anchorMin[vertical] = handle->anchorMax[vertical] = fraction();
}

}  // namespace vant

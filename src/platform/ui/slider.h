#pragma once

#include "platform/ui/control.h"
#include "platform/ui/rect.h"

namespace vant {

/// A value within a range, set by dragging or with the direction keys.
class Slider : public Control, public DragTarget, public Arranger {
public:
    bool vertical = false;
    bool wholeNumbers = false;
    /// What the pointer's position is measured against; otherwise the slider's own rectangle. A press well
    /// before its start, where a caption may be, only scrolls the list around it.
    Ref<UiRect> track;
    /// Within their parents, the one stretches from the start to the value and the other sits at the value.
    Ref<UiRect> fill, handle;
    Event<float> changed;

    float value() const { return value_; }
    /// Clamps it, and raises `changed` if that is a change.
    void setValue(float value);
    void setValueSilently(float value);
    /// The value within 0..1.
    float fraction() const { return inverseLerp(min_, max_, value_); }

    float minimum() const { return min_; }
    float maximum() const { return max_; }
    /// Clamps the value to the new range as setValue does.
    void setRange(float minimum, float maximum);

    void onPointerDown(const PointerEvent& event) override { onDrag(event); }
    void onDrag(const PointerEvent& event) override;
    bool onStep(Vec2 direction) override;

private:
    void arrange(Vec2 size) override;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace vant

#pragma once

#include "platform/scene.h"
#include "platform/ui/events.h"

namespace vant {

class Label;

/// A tester's aid that shows which pointer events reach its object.
class MoveItem : public Component, public PointerTarget, public DragTarget {
public:
    Ref<Object> torreta;
    float smoothing = 0;
    Vec2 origin, direction, smoothDirection;
    Ref<Label> tekst;

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    void onWake() override;
};

}  // namespace vant

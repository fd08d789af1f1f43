#pragma once

#include "platform/scene.h"
#include "platform/ui/events.h"

namespace vant {

/// The part of the screen where a dragging finger turns the view.
class DraggingZone : public Component, public DragTarget {
public:
    void onDragStart(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
};

}  // namespace vant

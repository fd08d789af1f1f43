#pragma once

#include "platform/scene/component.h"
#include "platform/ui/events.h"
#include "platform/ui/rect.h"

namespace vant {

/// A window onto something larger, moved by dragging, the wheel, the right stick, Page Up and Down, or the focus.
class ScrollView : public UiClip, public DragTarget, public Arranger {
public:
    bool horizontal = false;
    /// A child. Along the scrolling axis it is as long as its Layout or Label needs, or else as its own size says.
    Ref<UiRect> content;
    /// Stretched within its parent to show which part is in view.
    Ref<UiRect> thumb;

    /// From 0 at the start, which is the top or the left, to 1 at the end.
    float progress() const;
    void setProgress(float progress);
    void scrollToStart() { setProgress(0); }
    /// Units towards the end.
    void scrollBy(float distance);
    /// Scrolls no further than it takes to show all of something in the content.
    void reveal(Object& item);

    void onDrag(const PointerEvent& event) override;

private:
    void arrange(Vec2 size) override;
    float contentLength(Vec2 viewSize) const;
    float range() const;

    float offset_ = 0;
};

}  // namespace vant

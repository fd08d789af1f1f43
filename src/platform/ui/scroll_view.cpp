/*
 * Keeps one offset, counted from the start of the content, and turns it into the position of the
 * content and the anchors of the thumb. Dragging, revealing and setting the progress change the
 * offset alone; it shows once arrange() runs, which also pulls it back when the content has become
 * shorter.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/internal/placement.h"
#include "platform/ui/layout.h"

namespace vant {

namespace {

/// Room left beside something that is scrolled into view, for its focus ring.
constexpr float kRevealMargin = 12;

}  // namespace

float ScrollView::contentLength(Vec2 viewSize) const {
    if (!content) return 0;
    // Indexes a Vec2: 0, for x, when horizontal and 1, for y, otherwise.
    const int axis = !horizontal;
    // A horizontal content may be as wide as it likes. A vertical one is measured at the width it
    // has when stretched across the view, where its own size is added to that of the view.
    const float needed = neededSize(content->object(), horizontal ? kInfinity : viewSize.x + content->size.x)[axis];
    return needed > 0 ? needed : content->size[axis];
}

float ScrollView::range() const {
    const Vec2 size = ui::placementOf(object()).bounds.size;
    // Never negative, so that the clamp in scrollBy() has valid bounds when everything fits.
    return std::max(contentLength(size) - size[!horizontal], 0.0f);
}

float ScrollView::progress() const { return inverseLerp(0, range(), offset_); }
void ScrollView::setProgress(float progress) { offset_ = lerp(0, range(), progress); }
void ScrollView::scrollBy(float distance) { offset_ = std::clamp(offset_ + distance, 0.0f, range()); }

void ScrollView::reveal(Object& item) {
    const ui::Placement own = ui::placementOf(object());
    const Rect view = own.sheetBounds(), wanted = ui::placementOf(item).sheetBounds();
    const int axis = !horizontal;
    if (view.size[axis] <= 0) return;
    // Both rectangles are compared in sheet units, but the offset is in the view's own, which
    // differ when the view is scaled.
    const float unitsPerSheetUnit = own.bounds.size[axis] / view.size[axis];
    const float under = (view.origin - wanted.origin)[axis] * unitsPerSheetUnit + kRevealMargin;
    const float over = (wanted.max() - view.max())[axis] * unitsPerSheetUnit + kRevealMargin;
    // With y up, an item 20 below a vertical view gives under = 32 and shift = -32, so the list
    // scrolls 32 towards its end. An item that sticks out at both ends moves by the difference.
    const float shift = std::max(over, 0.0f) - std::max(under, 0.0f);
    scrollBy(horizontal ? shift : -shift);
}

void ScrollView::onDrag(const PointerEvent& event) {
    const ui::Placement own = ui::placementOf(object());
    // Converts both ends of the movement, so that the content keeps up with the pointer at any
    // scale of the view.
    const auto from = own.screenToLocal(event.position - event.movement), to = own.screenToLocal(event.position);
    if (from && to) scrollBy(horizontal ? from->x - to->x : to->y - from->y);
}

void ScrollView::arrange(Vec2 size) {
    if (!content) return;
    const int axis = !horizontal;
    const float length = contentLength(size), hidden = std::max(length - size[axis], 0.0f);
    offset_ = std::min(offset_, hidden);

    // Both anchors and the pivot go to the starting edge, so the size is the full length and the
    // offset alone moves the content.
    content->anchorMin[axis] = content->anchorMax[axis] = content->pivot[axis] = horizontal ? 0 : 1;
    content->size[axis] = length;
    Vec2 position = content->position();
    position[axis] = horizontal ? -offset_ : offset_;
    content->setPosition(position);

    if (!thumb) return;
    thumb->object().setActive(hidden > 0);
    if (hidden <= 0) return;
    // Anchors count from the bottom, so a vertical thumb starts high: a view of 200 on a content
    // of 500 at offset 0 gives 0.6 to 1.
    const float start = (horizontal ? offset_ : hidden - offset_) / length;
    thumb->anchorMin[axis] = start;
    thumb->anchorMax[axis] = start + size[axis] / length;
}

}  // namespace vant

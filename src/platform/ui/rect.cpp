/*
 * Sets a rectangle up through its anchors, pivot and size and converts points between it and the
 * screen. The offset from the anchors is not stored here but in the local position of the object,
 * while whatever depends on the parent is read from a placement.
 */
#include "platform/ui/rect.h"

#include "platform/ui/internal/placement.h"

namespace vant {

UiRect& rectOf(Object& object) { return object.getOrAdd<UiRect>(); }

Vec2 UiRect::position() const { return Vec2(object().localPosition()); }

void UiRect::setPosition(Vec2 position) {
    // An equal position leaves the object untouched; any other also sets its z to zero.
    if (position != this->position()) object().setLocalPosition({position, 0});
}

UiRect& UiRect::place(Vec2 at, Vec2 offset, Vec2 fixedSize) {
    anchorMin = anchorMax = pivot = at;
    size = fixedSize;
    setPosition(offset);
    return *this;
}

UiRect& UiRect::span(Vec2 from, Vec2 to, Margins margins) {
    const Vec2 before{margins.left, margins.bottom}, after{margins.right, margins.top};
    anchorMin = from;
    anchorMax = to;
    // Margins make the size negative, as it is added to the distance between the anchors. With 10
    // on the left, 30 on the right and a centred pivot, the width is -40 and the offset 10 - 20 =
    // -10.
    size = -(before + after);
    setPosition(before + size * pivot);
    return *this;
}

Rect UiRect::bounds() const { return ui::placementOf(object()).bounds; }
Rect UiRect::screenBounds() const { return ui::placementOf(object()).screenBounds(); }

std::optional<Vec2> UiRect::screenToLocal(Vec2 screenPoint) const {
    return ui::placementOf(object()).screenToLocal(screenPoint);
}

std::optional<Vec2> UiRect::screenToParent(Vec2 screenPoint) const {
    return ui::parentPlacementOf(object()).screenToLocal(screenPoint);
}

bool UiRect::moveToScreenPoint(Vec2 screenPoint) {
    const ui::Placement parent = ui::parentPlacementOf(object());
    const std::optional<Vec2> point = parent.screenToLocal(screenPoint);
    // Takes the point from the parent's pivot to its corner, then subtracts the place of this
    // pivot between the anchors. What remains is the offset.
    if (point) setPosition(*point - parent.bounds.origin - parent.bounds.size * glm::mix(anchorMin, anchorMax, pivot));
    return point.has_value();
}

}  // namespace vant

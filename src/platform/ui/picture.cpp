/*
 * Draws a sprite or a bordered box, whole or in part. For a part, it limits the painter to one
 * side of a line, or to a sector around the centre, and draws the full shape under that limit, so
 * the shape is cut rather than squeezed. The limits are cleared again before it returns.
 */
#include "platform/ui/picture.h"

#include "platform/ui/internal/painter.h"

namespace vant {

namespace {

Rect fitted(const Rect& bounds, Vec2 shape) {
    // The smaller ratio wins: a shape of 100 by 50 in bounds of 200 by 200 is doubled to 200 by
    // 100 and centred.
    const Vec2 size = shape * std::min(bounds.size.x / shape.x, bounds.size.y / shape.y);
    return {bounds.center() - size * 0.5f, size};
}

Vec2 growthOf(FillStyle style) {
    switch (style) {
        case FillStyle::FromRight: return {-1, 0};
        case FillStyle::FromBottom: return {0, 1};
        case FillStyle::FromTop: return {0, -1};
        default: return {1, 0};
    }
}

}  // namespace

void Picture::paint(ui::Painter& painter, const Rect& bounds) {
    const Rect area = sprite && keepsAspect ? fitted(bounds, sprite->size()) : bounds;
    const ui::Paint paint{color, gradientTo.value_or(color), gradientRunsAcross};
    const auto paintShape = [&] {
        if (sprite) return painter.sprite(area, sprite, paint);
        painter.box(area, cornerRadius, paint);
        painter.border(area, cornerRadius, borderWidth, borderColor);
    };

    if (fillAmount_ >= 1) return paintShape();
    if (fillAmount_ <= 0) return;
    if (fillStyle == FillStyle::Clockwise) {
        // A sector is cut by straight lines only up to a half, so each half is drawn by itself.
        const float angle = fillAmount_ * 2 * kPi;
        // Points to the side of the hand that is already swept, with the angle running clockwise
        // from the top. At a quarter it is (0, 1), which leaves the top right of the right half.
        const Vec2 behindHand{-std::cos(angle), std::sin(angle)};
        painter.keepSide(area.center(), {1, 0});
        if (fillAmount_ > 0.5f) {
            paintShape();
            painter.clearLimits();
            painter.keepSide(area.center(), {-1, 0});
        }
        painter.keepSide(area.center(), behindHand);
    } else {
        const Vec2 growth = growthOf(fillStyle);
        // The line moves from one edge to the other: at 0.25 from the left it lies a quarter of
        // the width before the centre.
        painter.keepSide(area.center() + growth * area.size * (fillAmount_ - 0.5f), -growth);
    }
    paintShape();
    painter.clearLimits();
}

}  // namespace vant

#pragma once

#include "platform/ui/picture.h"
#include "scenes/kit/style/style.h"

namespace vant {

/// Empty, in the middle of its parent. Its fill amount runs round like a clock's hand.
inline Picture& addProgressRing(Object& parent) {
    constexpr float kRadius = 56;
    Picture& ring = style::at(style::wash(parent, "Progress", style::kAccent.withAlpha(0.2f)), anchor::center, {},
                              Vec2(2 * kRadius));
    ring.cornerRadius = kRadius;
    ring.borderWidth = 10;
    ring.borderColor = style::kAccent;
    ring.fillStyle = FillStyle::Clockwise;
    ring.setFillAmount(0);
    return ring;
}

}  // namespace vant

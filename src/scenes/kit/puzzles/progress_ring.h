#pragma once

#include "platform/ui/picture.h"
#include "scenes/kit/style/style.h"

namespace vant {

/// Empty, in the middle of its parent. Its fill amount runs round like a clock's hand.
inline Picture& addProgressRing(Object& parent) {
    Picture& ring = style::at(style::icon(parent, style::Icon::Ring, 150, style::kAccent), anchor::center);
    ring.fillStyle = FillStyle::Clockwise;
    ring.setFillAmount(0);
    return ring;
}

}  // namespace vant

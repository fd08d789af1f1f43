#pragma once

#include <functional>
#include <string_view>

#include "platform/math.h"

namespace vant {

/// Stretches one line of bold text over `box`, in pixels, and reports how much of each pixel it covers. Capitals are
/// as tall as the box.
void letter(std::string_view text, const Rect& box, const std::function<void(int x, int y, float cover)>& plot);

}  // namespace vant

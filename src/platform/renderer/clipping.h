#pragma once

#include <algorithm>
#include <vector>

namespace vant::rendering {

/// Keeps the part of a convex polygon where `inside`, a signed distance, is not negative. `mix` makes the new corners.
template <class Corner, class Distance, class Mix>
void clipPolygon(std::vector<Corner>& corners, Distance inside, Mix mix) {
    if (std::ranges::all_of(corners, [&](const Corner& corner) { return inside(corner) >= 0; })) return;
    std::vector<Corner> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % corners.size()];
        const float here = inside(from), there = inside(to);
        if (here >= 0) kept.push_back(from);
        if ((here >= 0) != (there >= 0)) kept.push_back(mix(from, to, here / (here - there)));
    }
    corners = std::move(kept);
}

}  // namespace vant::rendering

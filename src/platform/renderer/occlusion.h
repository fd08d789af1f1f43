#pragma once

#include <span>
#include <vector>

#include "platform/renderer/occluder.h"
#include "platform/renderer/view.h"

namespace vant::rendering {

/// A coarse picture of how near the occluders are in each direction of a view.
class Occlusion {
public:
    Occlusion(const View& view, std::span<Occluder* const> occluders);

    /// Whether all of the box that is in view lies behind occluders.
    bool hides(const Bounds& box) const;

private:
    /// Calls `visit(first, count, nearness, step)` for each row of cells whose centres the panel covers, until that
    /// answers false, and says whether it never did. Nearness is one over the distance, which is linear along a row.
    template <class Visit>
    bool forEachRow(const Occluder::Panel& panel, Visit visit) const;
    bool hidesFaces(const Bounds& box) const;

    View view_;
    /// Empty when nothing occludes.
    std::vector<float> nearness_;
};

}  // namespace vant::rendering

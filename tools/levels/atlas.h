#pragma once

#include "levels/plan.h"

namespace vant::levels {

/// How many texels a patch needs along its two sides, that far apart.
glm::ivec2 texelCounts(const Patch& patch, float spacing);

/// Where each patch of a room lies in its light map. There is no margin, because a patch's faces end at the middles of
/// its outermost texels and so never read beyond them.
struct Atlas {
    struct Place {
        glm::ivec2 origin;
        glm::ivec2 counts;
    };

    explicit Atlas(const Room& room);

    Vec2 uvOf(size_t patch, Vec2 onPatch) const;

    glm::ivec2 size;
    std::vector<Place> places;
};

}  // namespace vant::levels

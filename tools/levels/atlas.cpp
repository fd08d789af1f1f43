/*
 * Lays out a room's patches as rectangles of texels in one light map. texelCounts sizes each
 * rectangle, the constructor sets them side by side in rows, and uvOf turns a point on a patch
 * into a coordinate of the whole map. The places keep the order of the room's patches.
 */
#include "levels/atlas.h"

#include <numeric>

namespace vant::levels {
namespace {

constexpr int kMostTexelsAlong = 512;
/// The widest texture that every device takes.
constexpr int kLargestSide = 2048;

}  // namespace

glm::ivec2 texelCounts(const Patch& patch, float spacing) {
    const auto side = [&](int a, int b) { return distance(patch.corners[a].position, patch.corners[b].position); };
    const Vec2 size{std::max(side(0, 3), side(1, 2)), std::max(side(0, 1), side(3, 2))};
    // There is one more texel than there are gaps: a side of 4 at a spacing of 0.5 gives 8 + 1.6,
    // cut to 9. The least is 2, one for each edge.
    return glm::clamp(glm::ivec2(size / spacing + 1.6f), 2, kMostTexelsAlong);
}

Atlas::Atlas(const Room& room) {
    int area = 0, widest = 0;
    for (const Patch& patch : room.patches) {
        const glm::ivec2 counts = texelCounts(patch, room.texel);
        places.push_back({{}, counts});
        area += counts.x * counts.y;
        widest = std::max(widest, counts.x);
    }
    size.x = std::max(widest, int(std::sqrt(area) * 1.2));

    std::vector<size_t> tallestFirst(places.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t index) { return places[index].counts.y; });
    glm::ivec2 pen{0};
    for (const size_t index : tallestFirst) {
        Place& place = places[index];
        if (pen.x + place.counts.x > size.x) pen = {0, size.y};
        place.origin = pen;
        pen.x += place.counts.x;
        size.y = std::max(size.y, pen.y + place.counts.y);
    }
    if (std::max(size.x, size.y) > kLargestSide) {
        throw ContentError(fmt::format("the light map of room \"{}\" is too large: raise its \"texel=\"", room.name));
    }
}

Vec2 Atlas::uvOf(size_t patch, Vec2 onPatch) const {
    const Place& place = places[patch];
    // The patch's edges fall on texel middles: 9 texels from 10 on run from 10.5 to 18.5.
    return (Vec2(place.origin) + 0.5f + onPatch * Vec2(place.counts - 1)) / Vec2(size);
}

}  // namespace vant::levels

/*
 * Builds a ribbon of quads along a path and hands it to the draw list. The points are first
 * brought into world space and thinned, and both the bounds and the mesh start from that same
 * path. Unless it lies flat, the ribbon turns towards the viewer, so its mesh is rebuilt for the
 * view at each submit.
 */
#include "platform/renderer/line_renderer.h"

#include "platform/renderer/draw_list.h"
#include "platform/scene/object.h"

namespace vant {
namespace {

constexpr float kShortestSegment = 1e-3f;
/// How many times wider than the line a sharp corner may stick out.
constexpr float kLongestMitre = 2;

}  // namespace

LineRenderer::LineRenderer() { setMaterial(makeUnlitMaterial(colors::white, {}, Material::Blend::Transparent)); }

std::vector<Vec3> LineRenderer::distinctWorldPoints() const {
    std::vector<Vec3> path;
    for (Vec3 point : points) {
        if (!inWorldSpace) point = object().pointToWorld(point);
        // Near repeats are dropped because a segment without length has no direction to build a
        // side from. This also keeps the total length above zero for the colour blend.
        if (path.empty() || distance(path.back(), point) > kShortestSegment) path.push_back(point);
    }
    return path;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vec3> path = distinctWorldPoints();
    Bounds box = Bounds::around(path.empty() ? object().position() : path[0], Vec3(0));
    for (Vec3 point : path) box.include(point);
    // A corner sticks out by at most the full width, and this adds twice the width to the size,
    // thus one width on each side.
    return Bounds::around(box.center(), box.size() + width * kLongestMitre);
}

void LineRenderer::submit(rendering::DrawList& list) {
    const std::vector<Vec3> path = distinctWorldPoints();
    if (path.size() < 2) return;
    std::vector<float> metres{0};
    for (size_t i = 1; i < path.size(); ++i) metres.push_back(metres.back() + distance(path[i - 1], path[i]));

    // The two vertices at a point, to the left and to the right of the way.
    const auto rung = [&](size_t i) {
        const Vec3 facing = liesFlat ? kUp : normalized(list.view().position - path[i]);
        const auto sideOf = [&](size_t from) { return normalized(cross(facing, path[from + 1] - path[from])); };
        const Vec3 before = sideOf(i > 0 ? i - 1 : 0);
        const Vec3 side = normalized(before + sideOf(std::min(i, path.size() - 2)));
        // Dividing by the cosine of half the turn keeps the ribbon's width even through a corner.
        // At a right angle a width of 0.1 gives 0.05 / 0.707, about 0.071; the limit of a half
        // stops sharper corners at 0.1.
        const Vec3 offset = side * (width / 2 / std::max(dot(side, before), 1 / kLongestMitre));
        // Blends by length, not by point: with points at 0, 1 and 4 metres, the middle one is a
        // quarter of the way to endColor.
        const Color color = lerp(startColor, endColor, metres[i] / metres.back());
        return std::array{Vertex{path[i] - offset, facing, {metres[i], 1}, {}, color},
                          Vertex{path[i] + offset, facing, {metres[i], 0}, {}, color}};
    };
    ribbon_.clear();
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const std::array from = rung(i), to = rung(i + 1);
        // The corners go round the quad, up one side and back down the other; any crossing order
        // would fold it.
        ribbon_.addQuad(from[0], to[0], to[1], from[1]);
    }
    rendering::DrawItem item = list.itemFor(*this, ribbon_);
    item.doubleSided = true;
    list.add(item, sharedMaterials());
}

}  // namespace vant

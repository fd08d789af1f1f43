/*
 * Builds a mesh of rectangles or triangles afresh at each submit, turned towards the camera that
 * is drawing, and hands it to the draw list with the renderer's materials. Billboards outside that
 * camera's view are left out first, while the bounds cover them all.
 */
#include "platform/renderer/billboard_renderer.h"

#include "platform/renderer/draw_list.h"
#include "platform/scene/object.h"

namespace vant {
namespace {

/// The corners, across and up the billboard from its lower left, of the triangle about the circle inside it.
constexpr float kHalfWidthAtBase = 0.8661f;
// An equilateral triangle about a circle of radius 0.5 is 1.5 high, with half its base just under
// 0.8661.
constexpr std::array<Vec2, 3> kCornersAboutCircle{
    {{0.5f - kHalfWidthAtBase, 0}, {0.5f, 1.5f}, {0.5f + kHalfWidthAtBase, 0}}};

void addBillboard(Mesh& quads, const Billboard& billboard, const rendering::View& view, bool isRound) {
    // Only the part of the stretch across the view counts, so a spark flying straight at the
    // camera is not lengthened.
    const Vec2 stretch(dot(billboard.stretch, view.right), dot(billboard.stretch, view.up));
    Vec2 top = normalized(stretch);
    // A roll of 0 points the top straight up, and 90 degrees points it left.
    if (top == Vec2(0)) top = {-std::sin(radians(billboard.roll)), std::cos(radians(billboard.roll))};
    const Vec3 across = (view.right * top.y - view.up * top.x) * billboard.size.x;
    const Vec3 along = (view.right * top.x + view.up * top.y) * (billboard.size.y + length(stretch));

    const auto corner = [&](float x, float y) {
        const Vec3 position = billboard.position + across * (x - 0.5f) + along * (y - 0.5f);
        return Vertex{
            position, -view.forward, billboard.uv.origin + billboard.uv.size * Vec2(x, y), {}, billboard.color};
    };
    if (!isRound) return quads.addQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    const auto [low, peak, high] = kCornersAboutCircle;
    quads.addTriangle(corner(low.x, low.y), corner(peak.x, peak.y), corner(high.x, high.y));
}

}  // namespace

Bounds BillboardRenderer::bounds() const {
    Bounds box = Bounds::around(billboards.empty() ? object().position() : billboards[0].position, Vec3(0));
    float largest = 0;
    for (const Billboard& billboard : billboards) {
        box.include(billboard.position);
        largest = std::max(largest, length(billboard.size) + length(billboard.stretch));
    }
    // Half of `largest` goes to each side: a 3 by 4 billboard adds 5, and its corners lie 2.5 from
    // its centre.
    return Bounds::around(box.center(), box.size() + largest);
}

void BillboardRenderer::submit(rendering::DrawList& list) {
    quads_.clear();
    for (const Billboard& billboard : billboards) {
        const float span = length(billboard.size) + length(billboard.stretch);
        if (list.view().frames(Bounds::around(billboard.position, Vec3(span))))
            addBillboard(quads_, billboard, list.view(), showsRoundPictures);
    }
    list.add(list.itemFor(*this, quads_), sharedMaterials());
}

}  // namespace vant

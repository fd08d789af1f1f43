/*
 * Collects flat polygons into one mesh, and paints them for a renderer in the scene. Triangles,
 * quads and rectangles come down to convex polygons, which are cut to the clip rectangle if there
 * is one and then split into fans. Sub-mesh and brush of the same index belong together, which the
 * draw list relies on when it picks materials.
 */
#include "platform/renderer/flat_drawing.h"

#include "platform/renderer/clipping.h"
#include "platform/renderer/draw_list.h"
#include "platform/renderer/stage.h"
#include "platform/scene/object.h"

namespace vant {
namespace {

FlatVertex between(const FlatVertex& from, const FlatVertex& to, float factor) {
    return {lerp(from.position, to.position, factor), lerp(from.uv, to.uv, factor), lerp(from.color, to.color, factor)};
}

}  // namespace

void FlatDrawing::addTriangles(const FlatBrush& brush, std::span<const FlatVertex> vertices,
                               std::span<const uint32_t> indices) {
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        addPolygon(brush, std::array{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
}

void FlatDrawing::addQuad(const FlatBrush& brush, const std::array<FlatVertex, 4>& corners) {
    addPolygon(brush, corners);
}

void FlatDrawing::addRect(const FlatBrush& brush, const Rect& area, Color color, const Rect& uv) {
    // Maps the unit square onto both rectangles. An area at (10, 20) of size (30, 40) gives (10,
    // 20), (10, 60), (40, 60), (40, 20), in order around the edge as addQuad needs.
    const auto corner = [&](Vec2 at) {
        return FlatVertex{area.origin + area.size * at, uv.origin + uv.size * at, color};
    };
    addQuad(brush, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void FlatDrawing::clear() {
    // The clip goes too, so that one left over from the last painting does not cut the next.
    clip.reset();
    mesh_.clear();
    brushes_.clear();
}

void FlatDrawing::addPolygon(const FlatBrush& brush, std::span<const FlatVertex> corners) {
    if (std::ranges::all_of(corners, [](const FlatVertex& corner) { return corner.color.a <= 0; })) return;
    if (!clip) return addUnclipped(brush, corners);
    std::vector<FlatVertex> kept(corners.begin(), corners.end());
    // Each side cuts what the one before left over. With the high side at x = 100, an edge from 80
    // to 120 has distances 20 and -20, so its new corner lies at factor 0.5, which is x = 100.
    for (int axis = 0; axis < 2; ++axis) {
        const auto aboveLow = [&](const FlatVertex& corner) { return corner.position[axis] - clip->origin[axis]; };
        const auto belowHigh = [&](const FlatVertex& corner) { return clip->max()[axis] - corner.position[axis]; };
        rendering::clipPolygon(kept, aboveLow, between);
        rendering::clipPolygon(kept, belowHigh, between);
    }
    if (kept.size() >= 3) addUnclipped(brush, kept);
}

void FlatDrawing::addUnclipped(const FlatBrush& brush, std::span<const FlatVertex> corners) {
    if (brushes_.empty() || brushes_.back() != brush) {
        brushes_.push_back(brush);
        mesh_.subMeshes.push_back({uint32_t(mesh_.indices.size()), 0});
    }
    const auto first = uint32_t(mesh_.vertices.size());
    for (const FlatVertex& corner : corners) {
        mesh_.vertices.push_back({Vec3(corner.position, 0), kBack, corner.uv, {}, corner.color});
    }
    // A fan around the first corner, which is right for convex polygons only: a quad becomes 0, 1,
    // 2 and 0, 2, 3.
    for (uint32_t i = 2; i < corners.size(); ++i) {
        mesh_.indices.insert(mesh_.indices.end(), {first, first + i - 1, first + i});
        mesh_.subMeshes.back().indexCount += 3;
    }
}

Event<FlatDrawing&>& paintingOverlay() { return rendering::stage().paintingOverlay; }

Bounds FlatRenderer::bounds() const {
    return Bounds{Vec3(area.origin, 0), Vec3(area.max(), 0)}.transformed(object().matrix());
}

void FlatRenderer::submit(rendering::DrawList& list) {
    // The item points into this drawing, so painting again for another list invalidates the
    // earlier list's item.
    drawing_.clear();
    if (paint) guarded(this, [&] { paint(drawing_); });
    rendering::DrawItem item = list.itemFor(*this, drawing_.mesh());
    item.matrices = {&object().matrix(), 1};
    list.addFlat(item, drawing_, {.lit = lit, .alwaysOnTop = alwaysOnTop});
}

}  // namespace vant

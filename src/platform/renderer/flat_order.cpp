/*
 * Reorders a drawing's runs so that those with equal brushes come together wherever this cannot
 * change what covers what.
 */
#include "platform/renderer/flat_order.h"

namespace vant::rendering {
namespace {

Bounds boundsOfRun(const Mesh& mesh, int run) {
    const Mesh::SubMesh part = mesh.subMesh(run);
    Bounds bounds{Vec3(kInfinity), Vec3(-kInfinity)};
    for (const uint32_t index : std::span(mesh.indices).subspan(part.firstIndex, part.indexCount)) {
        bounds.include(mesh.vertices[index].position);
    }
    return bounds;
}

}  // namespace

std::vector<int> orderOfRuns(const FlatDrawing& drawing) {
    const std::vector<FlatBrush>& brushes = drawing.brushes();
    std::vector<Bounds> bounds;
    std::vector<int> order;
    for (int run = 0; run < int(brushes.size()); ++run) {
        bounds.push_back(boundsOfRun(drawing.mesh(), run));
        // Searches backwards from the end. For brushes A, B, A the third run goes after the first,
        // giving 0, 2, 1, but stays last if it overlaps the second.
        const auto stop = std::find_if(order.rbegin(), order.rend(), [&](int earlier) {
            return brushes[earlier] == brushes[run] || bounds[earlier].overlaps(bounds[run]);
        });
        const bool joinsCall = stop != order.rend() && brushes[*stop] == brushes[run];
        order.insert(joinsCall ? stop.base() : order.end(), run);
    }
    return order;
}

}  // namespace vant::rendering

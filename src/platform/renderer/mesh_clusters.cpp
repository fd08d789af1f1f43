/*
 * Cuts a mesh's triangles, in index order, into groups with a box each, and picks from them what
 * an item has to draw. Construction measures boxes and planes in the mesh's own space. Picking
 * then moves each box into the world to test and sort whole groups, and moves the eye into the
 * mesh's space to test single triangles. Only boxes and planes are stored, while the indices are
 * read from the item's mesh, so that must still hold the triangles that were measured.
 */
#include "platform/renderer/mesh_clusters.h"

namespace vant::rendering {
namespace {

/// Triangles that follow each other in a mesh mostly belong to one solid, so they need no sorting into groups.
constexpr uint32_t kClusterTriangles = 48;

}  // namespace

MeshClusters::MeshClusters(const Mesh& mesh) {
    const auto corner = [&](size_t index) { return mesh.vertices.at(mesh.indices[index]).position; };
    for (size_t triangle = 0; triangle < mesh.indices.size() / 3; ++triangle) {
        const Vec3 a = corner(3 * triangle), b = corner(3 * triangle + 1), c = corner(3 * triangle + 2);
        const Vec3 normal = cross(b - a, c - a);
        // For a point p the plane gives dot(normal, p - a). The normal keeps its length, since
        // only the sign is used.
        planes_.emplace_back(normal, -dot(normal, a));
        // Triangles 0, 48, 96 and so on each open a new box.
        if (triangle % kClusterTriangles == 0) bounds_.push_back({a, a});
        for (Vec3 point : {a, b, c}) bounds_.back().include(point);
    }
}

void MeshClusters::appendVisible(std::vector<uint32_t>& indices, const DrawItem& item, const DrawList& list) const {
    const Mat4& matrix = item.matrices[0];
    const View& view = list.view();
    const uint32_t first = item.run.firstIndex / 3;
    const uint32_t end = std::min<size_t>(first + item.run.indexCount / 3, planes_.size());

    std::vector<std::pair<float, uint32_t>> shown;
    // A run may begin or end inside a group. One that starts at triangle 60 begins with group 1,
    // and the inner loop then skips that group's triangles 48 to 59.
    for (uint32_t cluster = first / kClusterTriangles; cluster * kClusterTriangles < end; ++cluster) {
        const Bounds box = bounds_[cluster].transformed(matrix);
        if (list.shows(box)) shown.emplace_back(squaredLength(box.center() - view.position), cluster);
    }
    std::ranges::sort(shown);

    // One inverse for the item saves transforming the plane of each triangle.
    const Vec4 eye = inverse(matrix) * view.eye();
    for (const auto& [distance, cluster] : shown) {
        const uint32_t stop = std::min((cluster + 1) * kClusterTriangles, end);
        for (uint32_t triangle = std::max(cluster * kClusterTriangles, first); triangle < stop; ++triangle) {
            if (!item.doubleSided && dot(planes_[triangle], eye) < 0) continue;
            for (uint32_t corner = 0; corner < 3; ++corner)
                indices.push_back(item.mesh->indices[3 * triangle + corner]);
        }
    }
}

}  // namespace vant::rendering

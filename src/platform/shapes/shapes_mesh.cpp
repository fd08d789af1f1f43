/*
 * Converts the collected faces into an indexed triangle mesh, looking each corner up in a map so
 * that equal ones share a vertex across faces.
 */
#include <map>

#include "platform/renderer/mesh.h"
#include "platform/shapes.h"

namespace vant {

MeshPtr Shapes::mesh() const {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::map<std::array<float, 13>, uint32_t> known;
    for (const Face& face : faces_) {
        const auto indexOf = [&](const Corner& corner) {
            const auto& [p, n, uv] = corner;
            const Color c = face.color;
            // All 13 numbers must match for a vertex to be shared, so hard edges, texture seams
            // and colour borders keep separate vertices at one position.
            const std::array key{p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a, float(face.glows)};
            const auto [entry, isNew] = known.try_emplace(key, uint32_t(vertices.size()));
            if (isNew) vertices.push_back({.position = p, .normal = n, .uv = uv, .color = c, .glows = face.glows});
            return entry->second;
        };
        const uint32_t a = indexOf(face.corners[0]), b = indexOf(face.corners[1]), c = indexOf(face.corners[2]);
        indices.insert(indices.end(), {a, b, c});
        // A four-cornered face is split along the diagonal from corner 0 to 2, giving six indices.
        if (!face.isTriangle()) indices.insert(indices.end(), {a, c, indexOf(face.corners[3])});
    }
    return makeMesh(std::move(vertices), std::move(indices));
}

}  // namespace vant

/*
 * Builds triangle meshes from finished lists, from single quads and triangles, or from placed
 * parts, and keeps a box around the vertices. Adding geometry only appends to the public lists and
 * leaves the bounds and the change count as they were. The functions that build a whole mesh
 * therefore append everything first and call markChanged once at the end, which walks all
 * vertices.
 */
#include "platform/renderer/mesh.h"

#include "platform/renderer/mesh_transform.h"

namespace vant {

Mesh::Mesh(std::vector<Vertex> meshVertices, std::vector<uint32_t> meshIndices, std::vector<SubMesh> runs)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices)), subMeshes(std::move(runs)) {
    markChanged();
}

void Mesh::markChanged() {
    countChange();
    // The box starts at the first vertex, not at the origin, which would stretch the box of a mesh
    // that lies far from it. Bounds given through setBounds are overwritten here.
    bounds_ = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds_.include(vertex.position);
}

void Mesh::clear() {
    vertices.clear();
    indices.clear();
    subMeshes.clear();
    markChanged();
}

void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both triangles share the diagonal from a to c and keep the winding of the corners. With 4
    // vertices already there, this appends 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

Mesh::SubMesh Mesh::subMesh(int index) const {
    // The index is ignored when there are no sub-meshes; otherwise one out of range throws.
    return subMeshes.empty() ? SubMesh{0, uint32_t(indices.size())} : subMeshes.at(index);
}

MeshPtr makeMesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<Mesh::SubMesh> runs) {
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(runs));
}

MeshPtr makeQuadMesh(Vec2 size) {
    // With a size of {2, 1}, uv {0, 1} becomes the corner (-1, 0.5, 0).
    const auto corner = [&](Vec2 uv) { return Vertex{Vec3((uv - 0.5f) * size, 0), kBack, uv, uv}; };
    const auto quad = std::make_shared<Mesh>();
    quad->addQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    quad->markChanged();
    return quad;
}

MeshPtr combineMeshes(std::span<const PlacedMesh> parts) {
    const auto whole = std::make_shared<Mesh>();
    for (const PlacedMesh& part : parts) {
        if (!part.mesh) continue;
        const rendering::MeshTransform transform(part.matrix);
        // Taken before the part's vertices are added, because its indices count from its own first
        // vertex.
        const auto first = uint32_t(whole->vertices.size());
        for (Vertex vertex : part.mesh->vertices) {
            vertex.position = transform.point(vertex.position);
            vertex.normal = transform.normal(vertex.normal);
            whole->vertices.push_back(vertex);
        }
        // A mirroring matrix would turn the fronts to the back, so the appended indices are
        // reversed: 0, 1, 2 becomes 2, 1, 0.
        rendering::appendTriangles(whole->indices, part.mesh->indices, first, transform.mirrors());
    }
    whole->markChanged();
    return whole;
}

}  // namespace vant

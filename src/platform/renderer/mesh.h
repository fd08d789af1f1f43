#pragma once

#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/renderer/forward.h"
#include "platform/renderer/uploadable.h"

namespace vant {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Vec2 lightMapUv;
    /// Multiplies the material's colour.
    Color color;
    /// Which of a JointedRenderer's joints carries it.
    uint16_t joint = 0;
    /// Shows in its full colour however dark the place: eyes, lamps, displays. Not for light-mapped meshes.
    bool glows = false;
};

/// Triangles. One's front is the side from which its corners a, b, c run clockwise: where cross(b - a, c - a) points.
class Mesh : public Uploadable {
public:
    /// A run of the indices that is drawn with a material of its own.
    struct SubMesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    Mesh() = default;
    /// With no sub-meshes given, all triangles are one.
    Mesh(std::vector<Vertex> meshVertices, std::vector<uint32_t> meshIndices, std::vector<SubMesh> runs = {});

    // After changing these three, call markChanged.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;

    /// Measures the bounds again and has the change drawn.
    void markChanged();
    void clear();
    /// Two triangles, from corners that run clockwise.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// From corners that run clockwise.
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

    /// At least 1.
    int subMeshCount() const { return subMeshes.empty() ? 1 : int(subMeshes.size()); }
    SubMesh subMesh(int index) const;

    /// What decides whether it is in view.
    const Bounds& bounds() const { return bounds_; }
    void setBounds(const Bounds& bounds) { bounds_ = bounds; }

private:
    Bounds bounds_;
};

MeshPtr makeMesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<Mesh::SubMesh> runs = {});
/// A rectangle about the origin in the XY plane that shows a whole texture to somebody looking along +Z.
MeshPtr makeQuadMesh(Vec2 size = {1, 1});

struct PlacedMesh {
    MeshPtr mesh;
    Mat4 matrix{1};
};

/// One mesh, with one sub-mesh, of all triangles of all the parts. A part without a mesh is left out.
MeshPtr combineMeshes(std::span<const PlacedMesh> parts);

}  // namespace vant

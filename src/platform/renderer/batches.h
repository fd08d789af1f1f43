#pragma once

#include <unordered_map>

#include "platform/renderer/derived_cache.h"
#include "platform/renderer/mesh_clusters.h"
#include "platform/renderer/mesh_transform.h"

namespace vant::rendering {

/// A vertex that has been moved into the world and given the light of its probe.
struct BatchVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec2 lightMapUv;
    Color color;
    Vec3 light;
};

struct DrawCall {
    /// It gives the state, and for a call that is not batched also the mesh and its place.
    const DrawItem* item;
    bool batched;
    /// Of the batches' indices. Those of a call that is not batched name the mesh's own vertices.
    Mesh::SubMesh run;
};

/// Turns a draw list into few calls, in a good order. Large meshes that stay as they are get a call each; all else is
/// copied into one run of vertices for the frame, where things with the same state share a call.
class Batches {
public:
    /// For a target of that many pixels.
    void build(DrawList& list, Vec2 pixels);
    /// A call of one triangle for each different state among the items, drawn as their frames would draw them.
    void buildSamples(std::span<const DrawItem> items);

    std::vector<DrawCall> calls;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;

private:
    /// The vertices of a lasting mesh's run as they were last placed, which are copied again while the run stays where
    /// it was and in the same light. Placing them afresh takes longer than drawing them.
    struct PlacedRun {
        std::weak_ptr<const void> mesh;
        uint32_t meshRevision = 0;
        std::vector<Mat4> matrices;
        Vec4 lightMapArea;
        std::optional<LightProbe> probe;
        uint32_t lowest = 0;
        bool mirrors = false;
        std::vector<BatchVertex> vertices;
        uint32_t lastUsed = 0;
    };
    using PlacedKey = std::tuple<const Mesh*, uint32_t, uint32_t, const Mat4*>;
    struct HashPlacedKey {
        size_t operator()(const PlacedKey& key) const;
    };

    void append(const DrawItem& item);
    /// Those of the item, placed now or found as they were.
    const PlacedRun& placed(const DrawItem& item);
    void forgetUnusedPlaces();
    void dropBackFaces(size_t firstIndex, const View& view);
    /// Drops the call's triangles that lie wholly beyond an edge of the view, or between the centres of its pixels.
    /// The software driver takes triangles one at a time on one thread, however few pixels they cover.
    void dropUnseen(const DrawCall& call, const View& view, Vec2 pixels);

    /// Where a vertex lies on the target, for the call that `stamp` tells.
    struct Corner {
        Vec2 pixel;
        /// A bit for each side of the view that it lies beyond, and one for lying behind the eye.
        uint8_t beyond = 0;
        uint32_t stamp = 0;
    };

    DerivedCache<MeshClusters> clusters_;
    std::unordered_map<PlacedKey, PlacedRun, HashPlacedKey> placed_;
    /// For a mesh that does not last.
    PlacedRun passing_;
    uint32_t builds_ = 0;
    std::vector<Corner> corners_;
    uint32_t stamp_ = 0;
    std::vector<MeshTransform> transforms_;
};

}  // namespace vant::rendering

#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/internal/baked_layers.h"
#include "platform/navigation/internal/footprint.h"
#include "platform/navigation/nav_queries.h"

namespace vant {

/// A point of the mesh, with the polygon that it lies in.
struct MeshPlace {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons that lead from one place to another, or as near to it as one can get.
struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
    PathStatus status = PathStatus::Invalid;
};

dtQueryFilter filterFor(AreaMask areas);

/// The polygons made from the baked layers, less the holes that obstacles cut.
class NavMesh {
public:
    static constexpr int kLongestRoute = 1024;

    explicit NavMesh(BakedLayers baked);

    /// Remakes only the layers that a changed hole touches. False when nothing has changed.
    bool setHoles(std::vector<Footprint> holes);

    dtNavMeshQuery& query() { return query_; }
    std::optional<MeshPlace> nearest(Vec3 point, float reach, AreaMask areas) const;
    /// The point at the height of the ground, which on stairs the polygons follow only roughly.
    Vec3 onGround(dtPolyRef polygon, Vec3 point) const;
    AreaMask areaOf(dtPolyRef polygon) const;
    Route route(const MeshPlace& from, const MeshPlace& to, AreaMask areas) const;
    /// The corners of the shortest way through the polygons, with both ends. Each has the polygon that lies beyond it.
    std::vector<MeshPlace> corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

private:
    Bounds reachOf(const Footprint& hole) const;
    void cutHoles(GroundLayer& layer) const;
    void buildPolygons(size_t layerIndex);

    BakedLayers baked_;
    std::vector<Footprint> holes_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
};

}  // namespace vant

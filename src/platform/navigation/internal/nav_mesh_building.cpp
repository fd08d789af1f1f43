/*
 * Builds Detour tiles from the baked layers and rebuilds single ones when the holes change. The
 * constructor sizes the mesh and builds the layers without holes. setHoles finds the layers that a
 * changed hole touches and hands them to buildPolygons, which cuts the current holes into a copy
 * of the layer and replaces its tile. The baked cells stay as they are, so ground returns once a
 * hole is gone.
 */
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <bit>
#include <memory>
#include <utility>

#include "platform/log.h"
#include "platform/navigation/internal/nav_mesh.h"

namespace vant {
namespace {

/// A polygon's reference has this many bits to share between the number of its tile and its own.
constexpr int kReferenceBits = 22;
constexpr int kMostSearchedPolygons = 16384;
/// How far, in cells, a polygon's edge may stray from the cells that it outlines.
constexpr float kOutlineTolerance = 0.9f;

}  // namespace

NavMesh::NavMesh(BakedLayers baked) : baked_(std::move(baked)) {
    dtNavMeshParams params{};
    std::copy_n(&baked_.header.origin.x, 3, params.orig);
    params.tileWidth = params.tileHeight = kTileSize;
    params.maxTiles = int(std::bit_ceil(baked_.layers.size() + 1));
    // For example, 300 layers make 512 tiles, which take 9 bits and leave 13, or 8192 polygons,
    // for each tile.
    params.maxPolys = (1 << kReferenceBits) / params.maxTiles;
    mesh_.init(&params);
    query_.init(&mesh_, kMostSearchedPolygons);
    for (size_t i = 0; i < baked_.layers.size(); ++i) buildPolygons(i);
}

// Where an agent's feet can't be without its body touching the box. It extends down by the agent's
// height: for one of 1.8 m, a box that starts 1.5 m up blocks the floor and one 2 m up doesn't.
Bounds NavMesh::reachOf(const Footprint& hole) const {
    const Bounds box = hole.bounds();
    const float radius = baked_.header.agentRadius;
    return {box.min - Vec3(radius, baked_.header.agentHeight, radius), box.max + Vec3(radius, 0, radius)};
}

bool NavMesh::setHoles(std::vector<Footprint> holes) {
    // buildPolygons reads holes_ through cutHoles, so the new ones have to be in place before a
    // layer is rebuilt.
    const std::vector<Footprint> former = std::exchange(holes_, std::move(holes));
    std::vector<Bounds> changed;
    // Goes both ways, for holes that are gone and holes that are new. A moved one counts as both,
    // so its old place fills and its new one is cut.
    for (const auto& [these, those] : {std::pair(&former, &std::as_const(holes_)), {&holes_, &former}}) {
        for (const Footprint& hole : *these) {
            if (std::ranges::count(*those, hole) == 0) changed.push_back(reachOf(hole));
        }
    }
    for (size_t i = 0; i < baked_.layers.size(); ++i) {
        const auto touchesLayer = [&](const Bounds& region) { return region.overlaps(baked_.layers[i].bounds); };
        if (std::ranges::any_of(changed, touchesLayer)) buildPolygons(i);
    }
    return !changed.empty();
}

void NavMesh::cutHoles(GroundLayer& layer) const {
    // Cells are judged by their middles, and the rim of one that stays is half a cell nearer.
    const float clearance = baked_.header.agentRadius - kCellSize / 2;
    for (const Footprint& hole : holes_) {
        const Bounds reach = reachOf(hole);
        if (!reach.overlaps(layer.bounds)) continue;
        for (int cell = 0; cell < kTileCells * kTileCells; ++cell) {
            const Vec3 middle = layer.bounds.min + Vec3((float(cell % kTileCells) + 0.5f) * kCellSize,
                                                        float(layer.heights[cell]) * kCellHeight,
                                                        (float(cell / kTileCells) + 0.5f) * kCellSize);
            // The reach settles the height and rules out far cells cheaply. distanceTo then
            // follows the turned box, which the reach only encloses.
            if (reach.contains(middle) && hole.distanceTo(middle) <= clearance) layer.areas[cell] = 0;
        }
    }
}

void NavMesh::buildPolygons(size_t layerIndex) {
    GroundLayer ground = baked_.layers[layerIndex];
    cutHoles(ground);
    // A place in the mesh holds one tile, so the old one goes before the new one is added. On the
    // first build there is none, and the failed removal is ignored.
    mesh_.removeTile(mesh_.getTileRefAt(ground.tileX, ground.tileZ, ground.storey), nullptr, nullptr);

    dtTileCacheLayerHeader header{};
    header.width = header.height = kTileCells;
    GroundLayer::Cells regions;
    dtTileCacheLayer layer{&header,       0, ground.heights.data(), ground.areas.data(), ground.connections.data(),
                           regions.data()};
    // Has to outlive the two pointers below, whose deleters free through it.
    dtTileCacheAlloc memory;
    const auto freeOutlines = [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&memory, set); };
    const auto freePolygons = [&](dtTileCachePolyMesh* set) { dtFreeTileCachePolyMesh(&memory, set); };
    const std::unique_ptr<dtTileCacheContourSet, decltype(freeOutlines)> outlines(dtAllocTileCacheContourSet(&memory),
                                                                                  freeOutlines);
    const std::unique_ptr<dtTileCachePolyMesh, decltype(freePolygons)> polygons(dtAllocTileCachePolyMesh(&memory),
                                                                                freePolygons);

    const auto reportFailure = [&] {
        logError("The navigation mesh has a gap near x {}, z {}", ground.bounds.center().x, ground.bounds.center().z);
    };
    const int step = int(std::lround(baked_.header.stepHeight / kCellHeight));
    if (dtStatusFailed(dtBuildTileCacheRegions(&memory, layer, step)) ||
        dtStatusFailed(dtBuildTileCacheContours(&memory, layer, step, kOutlineTolerance, *outlines)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&memory, *outlines, *polygons))) {
        return reportFailure();
    }
    // Not a failure: holes may cover the whole layer, which then has no tile.
    if (polygons->npolys == 0) return;
    // Searches filter by these flags, and areaOf returns them. Stored areas are one too high, so 1
    // stands for area 0.
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = uint16_t(maskOfArea(polygons->areas[i] - 1));

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = baked_.header.agentHeight;
    params.walkableRadius = baked_.header.agentRadius;
    params.walkableClimb = baked_.header.stepHeight;
    // onGround finds the layer's heights again by this number.
    params.userId = unsigned(layerIndex);
    params.tileX = ground.tileX;
    params.tileY = ground.tileZ;
    params.tileLayer = ground.storey;
    params.cs = kCellSize;
    params.ch = kCellHeight;
    std::copy_n(&ground.bounds.min.x, 3, params.bmin);
    std::copy_n(&ground.bounds.max.x, 3, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size) ||
        dtStatusFailed(mesh_.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        // The mesh takes ownership only when addTile succeeds. After a failure the data, or null
        // if none was made, is still ours to free.
        dtFree(data);
        reportFailure();
    }
}

}  // namespace vant

/*
 * Answers questions about the mesh: the nearest ground, the height under a point, the way between
 * two places and its corners. Polygons give only a rough height, so nearest and partial routes
 * pass their points through onGround, which blends the heights of the baked cells. route gives the
 * polygons to walk through, and corners draws the shortest line through them.
 */
#include "platform/navigation/internal/nav_mesh.h"

namespace vant {
namespace {

/// Ground up to this far below a point counts as almost under its feet.
constexpr float kChestHeight = 1.2f;
constexpr float kWeightBelowChest = 0.2f;
/// How far a polygon may be from the true ground on stairs, plus the above.
constexpr float kSearchHeight = 2;
constexpr float kFirstSearchRadius = 0.5f;
constexpr int kMostCorners = 256;
/// The ground's height is a blend of the cells this far around, because an outline may stray off the ground by one.
constexpr int kBlendCells = 2;
constexpr float kSteepestBlend = 0.7f;

// Ground 1 m below counts as 0.2 m away and ground 2 m below as 1.04 m, while ground above the
// point counts in full.
float remoteness(Vec3 point, Vec3 ground) {
    const float drop = point.y - ground.y;
    const float discount = std::clamp(drop, 0.0f, kChestHeight) * (1 - kWeightBelowChest);
    return distance(point - kUp * discount, ground);
}

float heightFromCorners(const dtMeshTile& tile, const dtPoly& polygon, Vec3 point) {
    float height = 0, weights = 0;
    for (int i = 0; i < polygon.vertCount; ++i) {
        const float* corner = &tile.verts[3 * polygon.verts[i]];
        // Adding kCellSize keeps the weight finite for a point right on a corner.
        const float weight = 1 / (kCellSize + length(Vec2(corner[0] - point.x, corner[2] - point.z)));
        height += corner[1] * weight;
        weights += weight;
    }
    return height / weights;
}

template <class Visit>
struct PolygonVisitor : dtPolyQuery {
    explicit PolygonVisitor(Visit visitor) : visit(visitor) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, visit);
    }
    Visit visit;
};

}  // namespace

dtQueryFilter filterFor(AreaMask areas) {
    dtQueryFilter filter;
    // Detour lets a polygon through if it shares a bit with the mask, so an empty mask finds
    // nothing.
    filter.setIncludeFlags(uint16_t(areas));
    return filter;
}

std::optional<MeshPlace> NavMesh::nearest(Vec3 point, float reach, AreaMask areas) const {
    // No level is anywhere near this wide, and the search visits every tile's place within its reach.
    constexpr float kWidestReach = 1000;
    reach = std::min(reach, kWidestReach);
    std::optional<MeshPlace> best;
    float bestRemoteness = reach;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        Vec3 closest;
        query_.closestPointOnPolyBoundary(polygon, &point.x, &closest.x);
        // The flat distance is never more than the remoteness, so this spares far polygons the
        // costlier onGround.
        if (length(flat(closest - point)) > bestRemoteness) return;
        closest = onGround(polygon, closest);
        if (remoteness(point, closest) > bestRemoteness) return;
        bestRemoteness = remoteness(point, closest);
        best = {polygon, closest};
    });
    const dtQueryFilter filter = filterFor(areas);
    // The search widens until nothing outside it can beat the best. With a reach of 10 and no
    // ground, the radius goes 0.5, 2, 8, 10 and nothing is returned. A find at 1.5 ends it at
    // radius 2.
    for (float radius = kFirstSearchRadius;; radius = std::min(4 * radius, bestRemoteness)) {
        const Vec3 extent(radius, radius + kSearchHeight, radius);
        query_.queryPolygons(&point.x, &extent.x, &filter, &visitor);
        if (!(bestRemoteness > radius)) return best;
    }
}

Vec3 NavMesh::onGround(dtPolyRef polygon, Vec3 point) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* shape = nullptr;
    // Rebuilding a tile makes its old references invalid. The point then comes back unchanged.
    if (dtStatusFailed(mesh_.getTileAndPolyByRef(polygon, &tile, &shape))) return point;
    const GroundLayer& layer = baked_.layers[tile->header->userId];

    const float estimate = heightFromCorners(*tile, *shape, point);

    struct Sample {
        float height;
        float weight;
    };
    std::array<Sample, (2 * kBlendCells + 1) * (2 * kBlendCells + 1)> samples;
    size_t count = 0;
    // Cell middles fall on whole numbers here: 1.25 m from the layer's edge gives 12.
    const Vec2 place = Vec2(point.x - layer.bounds.min.x, point.z - layer.bounds.min.z) / kCellSize - 0.5f;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(place)) - kBlendCells, 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::floor(place)) + kBlendCells, kTileCells - 1);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            // The weight falls to 0 two cells away on either axis. A cell that is half a cell off
            // on both gets 1.5 * 1.5 = 2.25.
            const Vec2 nearness = float(kBlendCells) - glm::abs(Vec2(x, z) - place);
            if (layer.areas[z * kTileCells + x] == 0 || nearness.x * nearness.y <= 0) continue;
            samples[count++] = {layer.bounds.min.y + float(layer.heights[z * kTileCells + x]) * kCellHeight,
                                nearness.x * nearness.y};
        }
    }
    if (count == 0) return {point.x, estimate, point.z};

    // At the rim of a gallery the cells of the floor below can be in the same layer.
    const std::span<const Sample> near(samples.data(), count);
    // The estimate only picks the storey. If it is 2.9, heights of 3.0, 3.1 and 0.0 give 3.0, and
    // the 0.0 is left out of the blend. The picked sample itself stays in, so the weights can't
    // add up to 0.
    const float storey =
        std::ranges::min(near, {}, [&](Sample sample) { return std::abs(sample.height - estimate); }).height;
    Sample sum{0, 0};
    for (const Sample& sample : near) {
        if (std::abs(sample.height - storey) > kSteepestBlend) continue;
        sum = {sum.height + sample.height * sample.weight, sum.weight + sample.weight};
    }
    return {point.x, sum.height / sum.weight, point.z};
}

AreaMask NavMesh::areaOf(dtPolyRef polygon) const {
    uint16_t flags = 0;
    mesh_.getPolyFlags(polygon, &flags);
    return flags;
}

Route NavMesh::route(const MeshPlace& from, const MeshPlace& to, AreaMask areas) const {
    const dtQueryFilter filter = filterFor(areas);
    dtPolyRef polygons[kLongestRoute];
    int count = 0;
    // The search goes by the middles of edges and so bends in open rooms. A straight line is better and cheaper.
    float reached = 0;
    query_.raycast(from.polygon, &from.position.x, &to.position.x, &filter, &reached, nullptr, polygons, &count,
                   kLongestRoute);
    // The ray ignores height and stops at walls, so it counts only if it ended in the target's own
    // polygon.
    if (count == 0 || polygons[count - 1] != to.polygon) {
        query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, polygons, &count,
                        kLongestRoute);
    }
    if (count == 0) return {};

    const dtPolyRef last = polygons[count - 1];
    if (last == to.polygon) return {{polygons, polygons + count}, to.position, PathStatus::Complete};
    Vec3 end;
    // A way that a gap or kLongestRoute cuts short ends where its last polygon is nearest to the
    // target.
    query_.closestPointOnPolyBoundary(last, &to.position.x, &end.x);
    return {{polygons, polygons + count}, onGround(last, end), PathStatus::Partial};
}

std::vector<MeshPlace> NavMesh::corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
    float points[kMostCorners][3];
    dtPolyRef beyond[kMostCorners];
    int count = 0;
    query_.findStraightPath(&from.x, &to.x, polygons.data(), int(polygons.size()), points[0], nullptr, beyond, &count,
                            kMostCorners);
    // Detour moves the ends onto the polygons and names none beyond the last, so both ends are put
    // in here as they were given. There must be at least one polygon.
    std::vector<MeshPlace> corners{{polygons.front(), from}};
    for (int i = 1; i < count - 1; ++i) corners.push_back({beyond[i], {points[i][0], points[i][1], points[i][2]}});
    corners.push_back({polygons.back(), to});
    return corners;
}

}  // namespace vant

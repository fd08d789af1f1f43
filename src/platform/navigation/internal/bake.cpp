/*
 * Turns level geometry into the bytes of a baked navigation mesh. The geometry is checked first,
 * since what follows indexes into it freely. A Baker then lays a grid of square tiles over the
 * level and notes for each the triangles and volumes near it. Up to four threads bake the tiles:
 * they fill a heightfield, keep the walkable tops, mark areas, shrink the ground by the agent's
 * radius and split it into storeys. The layers are joined in tile order and serialized with the
 * agent's measures.
 */
#include <Recast.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/navigation/internal/baked_layers.h"
#include "platform/navigation/internal/footprint.h"
#include "platform/navigation/nav_geometry.h"

namespace vant {
namespace {

constexpr unsigned kMostThreads = 4;
constexpr uint8_t kPlainGround = 1;

int cellsUp(float metres) { return int(std::lround(metres / kCellHeight)); }

// The shift by one leaves 0 to Recast, which reads it as RC_NULL_AREA, no ground. Areas 0 to 15
// become 1 to 16.
uint8_t cellArea(int area) { return uint8_t(area + 1); }

// Baker reads corners through the indices without checking them, so this has to run before one is
// made. Two triangles need six indices and two areas.
void checkWellFormed(const NavGeometry& geometry) {
    const auto isCorner = [&](uint32_t index) { return index < geometry.positions.size(); };
    const auto isArea = [](int area) { return area >= kNotWalkable && area < kAreaCount; };
    if (geometry.indices.size() != 3 * geometry.areas.size() || !std::ranges::all_of(geometry.indices, isCorner)) {
        throw std::invalid_argument("the navigation geometry needs three corners and one area for each triangle");
    }
    if (!std::ranges::all_of(geometry.areas, isArea) ||
        !std::ranges::all_of(geometry.volumes, isArea, &NavVolume::area)) {
        throw std::invalid_argument("the navigation geometry has an area that is not within 0 to 15");
    }
}

/// Cuts the level into tiles and finds the walkable cells of each.
class Baker {
public:
    explicit Baker(const NavGeometry& geometry);

    Vec3 origin() const { return bounds_.min; }
    size_t tileCount() const { return tiles_.size(); }
    std::vector<GroundLayer> bakeTile(size_t index) const;

private:
    struct Tile {
        std::vector<size_t> triangles;
        std::vector<const NavVolume*> volumes;
    };

    Vec3 corner(size_t triangle, int which) const {
        return geometry_.positions[geometry_.indices[3 * triangle + which]];
    }
    template <class Visit>
    void forEachTileNear(const Bounds& region, Visit visit);
    void rasterize(rcContext& context, const Tile& tile, rcHeightfield& solid) const;
    void markAreas(rcContext& context, const Tile& tile, rcCompactHeightfield& ground) const;

    // Held by reference, and the tiles point at its volumes, so the geometry must outlive the
    // Baker.
    const NavGeometry& geometry_;
    int radiusCells_;
    /// Each tile also looks this far into its neighbours, so that their edges agree.
    int borderCells_;
    Bounds bounds_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Tile> tiles_;
};

Baker::Baker(const NavGeometry& geometry)
    : geometry_(geometry),
      radiusCells_(int(std::lround(geometry.agentRadius / kCellSize))),
      borderCells_(radiusCells_ + 2) {
    // Without positions there are no tiles, and the bake yields a header with no layers.
    if (geometry.positions.empty()) return;
    bounds_ = {geometry.positions[0], geometry.positions[0]};
    for (const Vec3& position : geometry.positions) bounds_.include(position);
    // Levels are laid out in round numbers. Those should fall in the middle of cells, not on their rims.
    const Vec3 cell(kCellSize, kCellHeight, kCellSize);
    // With a lowest x of 0 the grid starts at -0.05, so the first cell spans -0.05 to 0.05 and has
    // 0 at its middle.
    bounds_ = {glm::floor(bounds_.min) - cell / 2.0f, bounds_.max + kUp};
    columns_ = int(bounds_.size().x / kTileSize) + 1;
    rows_ = int(bounds_.size().z / kTileSize) + 1;
    tiles_.resize(size_t(columns_) * rows_);

    for (size_t triangle = 0; triangle < geometry.areas.size(); ++triangle) {
        Bounds region{corner(triangle, 0), corner(triangle, 0)};
        for (const int which : {1, 2}) region.include(corner(triangle, which));
        forEachTileNear(region, [&](Tile& tile) { tile.triangles.push_back(triangle); });
    }
    for (const NavVolume& volume : geometry.volumes) {
        forEachTileNear(Footprint::of(volume.center, volume.size, volume.yaw).bounds(),
                        [&](Tile& tile) { tile.volumes.push_back(&volume); });
    }
    // What is solid stays so, whatever area it lies in.
    for (Tile& tile : tiles_) {
        // Marks made later replace earlier ones, so the solid volumes go last. The rest keep their
        // order: where two walkable volumes overlap, the later one in the geometry wins.
        std::ranges::stable_partition(tile.volumes, [](const NavVolume* v) { return v->area != kNotWalkable; });
    }
}

// Widens the region by the border, so one triangle may belong to several tiles. With a border of
// 0.5 m, a region from 3.0 to 3.1 m off the grid's start grows to 2.5 to 3.6 and is listed for
// tiles 0 and 1. Clamping drops what lies outside the grid. Height plays no part.
template <class Visit>
void Baker::forEachTileNear(const Bounds& region, Visit visit) {
    const float border = float(borderCells_) * kCellSize;
    const glm::ivec3 first(glm::floor((region.min - border - bounds_.min) / kTileSize));
    const glm::ivec3 last(glm::floor((region.max + border - bounds_.min) / kTileSize));
    for (int z = std::max(first.z, 0); z <= std::min(last.z, rows_ - 1); ++z) {
        for (int x = std::max(first.x, 0); x <= std::min(last.x, columns_ - 1); ++x) visit(tiles_[z * columns_ + x]);
    }
}

void Baker::rasterize(rcContext& context, const Tile& tile, rcHeightfield& solid) const {
    const float leastNormalY = std::cos(radians(geometry_.slopeLimit));
    for (const size_t triangle : tile.triangles) {
        const Vec3 a = corner(triangle, 0), b = corner(triangle, 1), c = corner(triangle, 2);
        // The sign of the normal is dropped, so a triangle's winding doesn't matter. One without
        // surface has no normal; the comparison with NaN is false and it counts as too steep.
        const bool isLevel = std::abs(glm::normalize(cross(b - a, c - a)).y) >= leastNormalY;
        const uint8_t area = isLevel ? cellArea(geometry_.areas[triangle]) : RC_NULL_AREA;
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, solid, cellsUp(geometry_.stepHeight) / 2);
    }
    const int step = cellsUp(geometry_.stepHeight), headroom = cellsUp(geometry_.crouchHeight);
    // The order matters. The first filter makes low obstacles walkable if they can be stepped
    // onto, and the second takes away what lacks headroom. The other way round, the first could
    // bring back ground that the second had ruled out.
    rcFilterLowHangingWalkableObstacles(&context, step, solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, solid);
}

void Baker::markAreas(rcContext& context, const Tile& tile, rcCompactHeightfield& ground) const {
    for (const NavVolume* volume : tile.volumes) {
        const Footprint box = Footprint::of(volume->center, volume->size, volume->yaw);
        const Vec3 right = box.right * box.halfSize.x, ahead = box.ahead() * box.halfSize.z;
        const Vec3 outline[] = {box.center - right - ahead, box.center + right - ahead, box.center + right + ahead,
                                box.center - right + ahead};
        // A volume that stands exactly on the floor is meant to take it in.
        rcMarkConvexPolyArea(&context, &outline[0].x, 4, box.bounds().min.y - kCellHeight, box.bounds().max.y,
                             cellArea(volume->area), ground);
    }
    // The rim of a low passage reaches into the cells around it, so these take its area.
    const int standing = cellsUp(geometry_.agentHeight);
    // Decisions read this copy, so an area spreads by a single cell and the outcome doesn't hang
    // on the order of the cells.
    const std::vector<uint8_t> marked(ground.areas, ground.areas + ground.spanCount);
    for (int cell = 0; cell < ground.width * ground.height; ++cell) {
        const int first = ground.cells[cell].index;
        for (int i = first; i < first + int(ground.cells[cell].count); ++i) {
            // Plain ground too low to stand on is dropped, unless a neighbour carries another
            // area. An agent of 1.8 m needs 90 cells, so ground with 1.5 m of space, 75 cells,
            // goes. Ground that already has another area is left alone, which is how marked low
            // passages survive.
            if (marked[i] != kPlainGround || int(ground.spans[i].h) >= standing) continue;
            ground.areas[i] = RC_NULL_AREA;
            for (int side = 0; side < 4; ++side) {
                const int link = rcGetCon(ground.spans[i], side);
                if (link == RC_NOT_CONNECTED) continue;
                const int neighbour = cell + rcGetDirOffsetX(side) + rcGetDirOffsetY(side) * ground.width;
                const uint8_t area = marked[ground.cells[neighbour].index + link];
                if (area > kPlainGround) ground.areas[i] = area;
            }
        }
    }
}

std::vector<GroundLayer> Baker::bakeTile(size_t index) const {
    const Tile& tile = tiles_[index];
    if (tile.triangles.empty()) return {};
    const int tileX = int(index) % columns_, tileZ = int(index) / columns_;
    // Erosion treats the outer rim of the field as a wall and eats radiusCells_ inwards. The
    // border is two cells wider, so that loss stays outside the tile's own 32 cells. A radius of
    // 0.3 m gives a border of 5 and a width of 42.
    const int width = kTileCells + 2 * borderCells_;
    const Vec3 low =
        bounds_.min + Vec3(tileX * kTileCells - borderCells_, 0, tileZ * kTileCells - borderCells_) * kCellSize;
    const Vec3 high = low + Vec3(float(width) * kCellSize, bounds_.size().y, float(width) * kCellSize);
    const int headroom = cellsUp(geometry_.crouchHeight);

    rcContext context(false);
    rcHeightfield solid;
    rcCompactHeightfield ground;
    rcHeightfieldLayerSet found;
    const auto require = [&](bool succeeded) {
        if (succeeded) return;
        throw std::runtime_error("the level is too intricate for a navigation mesh near x " + std::to_string(low.x) +
                                 ", z " + std::to_string(low.z));
    };
    require(rcCreateHeightfield(&context, solid, width, width, &low.x, &high.x, kCellSize, kCellHeight));
    rasterize(context, tile, solid);
    require(rcBuildCompactHeightfield(&context, headroom, cellsUp(geometry_.stepHeight), solid, ground));
    if (ground.spanCount == 0) return {};
    // Comes before erosion, so that the agent's radius is also kept from solid volumes and dropped
    // low ground.
    markAreas(context, tile, ground);
    require(rcErodeWalkableArea(&context, radiusCells_, ground));
    require(rcBuildHeightfieldLayers(&context, ground, borderCells_, headroom, found));

    std::vector<GroundLayer> layers;
    for (int storey = 0; storey < found.nlayers; ++storey) {
        const rcHeightfieldLayer& from = found.layers[storey];
        // A cell's height is that of its top, which is half a cell above the ground on average.
        const Vec3 sink = kDown * (kCellHeight / 2);
        const Bounds bounds{Vec3(from.bmin[0], from.bmin[1], from.bmin[2]) + sink,
                            Vec3(from.bmax[0], from.bmax[1], from.bmax[2]) + sink};
        GroundLayer layer{tileX, tileZ, storey, bounds};
        std::copy_n(from.heights, layer.heights.size(), layer.heights.begin());
        std::copy_n(from.areas, layer.areas.size(), layer.areas.begin());
        std::copy_n(from.cons, layer.connections.size(), layer.connections.begin());
        // Layers without ground are left out, yet the others keep their storey number, so the
        // numbers may have gaps.
        if (std::ranges::max(layer.areas) != RC_NULL_AREA) layers.push_back(layer);
    }
    return layers;
}

}  // namespace

std::vector<uint8_t> bakeNavigation(const NavGeometry& geometry) {
    checkWellFormed(geometry);
    const Baker baker(geometry);
    std::vector<std::vector<GroundLayer>> tiles(baker.tileCount());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The counter gives each index to one thread, and each result has its own slot. So no lock
        // is needed, and the order of the output doesn't depend on timing.
        for (size_t index = next++; index < tiles.size(); index = next++) tiles[index] = baker.bakeTile(index);
    };
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    // Passes on an exception from bakeTile. The remaining futures then wait for their threads as
    // they are destroyed, so workers has to stay declared after the locals that those threads use.
    for (std::future<void>& worker : workers) worker.get();

    BakedLayers baked{{baker.origin(), geometry.agentRadius, geometry.agentHeight, geometry.stepHeight}};
    for (const std::vector<GroundLayer>& tile : tiles)
        baked.layers.insert(baked.layers.end(), tile.begin(), tile.end());
    return baked.toBytes();
}

}  // namespace vant

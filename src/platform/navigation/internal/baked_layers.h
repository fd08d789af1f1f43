#pragma once

// The baked form of a navigation mesh: the ground as square tiles of cells, one layer for each storey of a tile.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math.h"

namespace vant {

constexpr float kCellSize = 0.1f;
constexpr float kCellHeight = 0.02f;
constexpr int kTileCells = 32;
constexpr float kTileSize = kTileCells * kCellSize;
constexpr int kAreaCount = 16;

struct GroundLayer {
    using Cells = std::array<uint8_t, kTileCells * kTileCells>;

    int32_t tileX = 0;
    int32_t tileZ = 0;
    int32_t storey = 0;
    Bounds bounds;
    /// In cells above the bottom of `bounds`.
    Cells heights;
    /// One more than the area; 0 where there is no ground.
    Cells areas;
    Cells connections;
};

struct BakedLayers {
    struct Header {
        Vec3 origin;
        float agentRadius = 0;
        float agentHeight = 0;
        float stepHeight = 0;
    };

    Header header;
    std::vector<GroundLayer> layers;

    std::vector<uint8_t> toBytes() const;
    static std::optional<BakedLayers> fromBytes(std::span<const uint8_t> bytes);
};

}  // namespace vant

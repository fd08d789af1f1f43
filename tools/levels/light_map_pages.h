#pragma once

#include <vector>

#include "platform/level/level_data.h"

namespace vant::levels {

/// The largest side of a page. Every device that the game runs on reads textures this large.
constexpr int kLightMapPageSide = 2048;

/// The rooms' light maps laid side by side on a few large ones, so that rooms with the same materials share a call.
struct LightMapPages {
    /// For each lighting, its pages.
    std::vector<std::vector<TexturePtr>> pages;
    /// For each room.
    std::vector<LightMapPlace> places;
};

/// `maps` holds, for each room, its map in each lighting. A room's maps are of one size in every lighting, so that
/// all lightings share one layout.
LightMapPages packLightMaps(const std::vector<std::vector<TexturePtr>>& maps);

}  // namespace vant::levels

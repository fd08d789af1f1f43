#pragma once

#include <string>

#include "platform/math.h"

namespace vant {

namespace DynamicLightmaps {

/// Where one object lies in a set of light maps.
struct MapData {
    std::string guid;
    int lightmapIndex = 0;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
};

}  // namespace DynamicLightmaps

}  // namespace vant

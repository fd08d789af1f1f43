#pragma once

#include "platform/renderer/forward.h"
#include "platform/renderer/lighting.h"
#include "puzzles/lightmaps/MapData.h"

namespace vant {

namespace DynamicLightmaps {

/// One baked lighting of a level, such as "main lights off".
class LightState {
public:
    /// Throws when both lists of maps are given and differ in length.
    LightState(std::vector<MapData> objects, std::vector<TexturePtr> directions, std::vector<TexturePtr> colors);

    std::vector<MapData> mapData;
    std::vector<TexturePtr> directionMaps;
    std::vector<TexturePtr> colorMaps;
    std::vector<LightProbeGrid> lightProbesData;  ///< Not installed with the maps: see Manager::switched.

    int Size() const { return int(directionMaps.size()); }
    /// Lights the scene with this state. Does nothing when colour maps are missing.
    void UpdateLightMapsSettings() const;
    /// Null for an object that is not in this state.
    const MapData* GetObjectMapData(std::string_view guid) const;
};

}  // namespace DynamicLightmaps

}  // namespace vant

#pragma once

#include "platform/scene.h"
#include "puzzles/lightmaps/MapData.h"

namespace vant {

namespace DynamicLightmaps {

class LightState;

/// Makes its object's mesh follow a switch of light maps.
class MapDataAttacher : public Component {
public:
    std::string guid;

    const std::string& GUID() const { return guid; }
    void AttachLightMap(const LightState& state);
    /// Where the object lies in the present light maps.
    MapData GetObjectMapData() const;
};

}  // namespace DynamicLightmaps

}  // namespace vant

/*
 * Copies an object's light map index and scale offset from a lighting state to its renderer, or
 * reads the present ones back as a record under the same guid.
 */
#include "puzzles/lightmaps/MapDataAttacher.h"

#include "platform/renderer/mesh_renderer.h"
#include "puzzles/lightmaps/LightState.h"

namespace vant {

namespace DynamicLightmaps {

void MapDataAttacher::AttachLightMap(const LightState& state) {
    const MapData* place = state.GetObjectMapData(guid);
    // An object the state doesn't list keeps its present place.
    if (!place) return;
    MeshRenderer& renderer = *object().get<MeshRenderer>();
    renderer.lightMapIndex = place->lightmapIndex;
    renderer.lightMapScaleOffset = place->lightmapScaleOffset;
}

MapData MapDataAttacher::GetObjectMapData() const {
    const MeshRenderer& renderer = *object().get<MeshRenderer>();
    return {guid, renderer.lightMapIndex, renderer.lightMapScaleOffset};
}

}  // namespace DynamicLightmaps

}  // namespace vant

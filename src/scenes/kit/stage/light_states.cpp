/*
 * Collects the level's meshes that have a baked light map and gives the manager one light state
 * for each lighting, with the same mesh list but its own textures and probes. A listener on
 * `switched` then passes on the probes of the new state.
 */
#include "scenes/kit/stage/light_states.h"

#include "platform/level.h"
#include "platform/renderer/mesh_renderer.h"
#include "puzzles/lightmaps/Manager.h"
#include "puzzles/lightmaps/MapDataAttacher.h"

namespace vant {

using namespace DynamicLightmaps;

Manager& addLightStates(Level& level) {
    std::vector<MapData> places;
    for (const Ref<MeshRenderer>& mesh : level.object().getAllInChildren<MeshRenderer>(Search::IncludingInactive)) {
        if (mesh->lightMapIndex == MeshRenderer::kNoLightMap) continue;
        MapDataAttacher& attacher = mesh->object().add<MapDataAttacher>();
        // The count so far serves as the id, so the first mesh is "0". It is set before the map
        // data is read from the attacher.
        attacher.guid = std::to_string(places.size());
        places.push_back(attacher.GetObjectMapData());
    }

    Manager& manager = level.object().add<Manager>();
    for (const std::string& lighting : level.lightings()) {
        std::vector<TexturePtr> directions, colors;
        for (const LightMap& map : level.lightMapsOf(lighting)) {
            directions.push_back(map.direction);
            colors.push_back(map.color);
        }
        manager.lightStates.emplace_back(places, directions, colors).lightProbesData = level.probesOf(lighting);
    }
    manager.switched.add([](const LightState& state) { setLightProbes(state.lightProbesData); });
    return manager;
}

}  // namespace vant

/*
 * Holds one set of light maps together with each object's place in it. Applying a state installs
 * the maps and then has every attacher in the scene look up its own place by guid.
 */
#include "puzzles/lightmaps/LightState.h"

#include "puzzles/lightmaps/MapDataAttacher.h"

namespace vant {

namespace DynamicLightmaps {

LightState::LightState(std::vector<MapData> objects, std::vector<TexturePtr> directions, std::vector<TexturePtr> colors)
    : mapData(std::move(objects)), directionMaps(std::move(directions)), colorMaps(std::move(colors)) {
    // One list may be empty, but two filled ones are paired by index.
    if (!directionMaps.empty() && !colorMaps.empty() && directionMaps.size() != colorMaps.size()) {
        throw std::invalid_argument("Lightmaps arrays do not have the same size");
    }
}

void LightState::UpdateLightMapsSettings() const {
    // The lists are public and may have changed since construction, so this keeps colorMaps[i] in
    // range.
    if (colorMaps.empty() || colorMaps.size() < directionMaps.size()) return;
    std::vector<LightMap> maps;
    for (int i = 0; i < Size(); ++i) maps.push_back({colorMaps[i], directionMaps[i]});
    setLightMaps(std::move(maps));
    for (const Ref<MapDataAttacher>& attacher : findComponents<MapDataAttacher>()) attacher->AttachLightMap(*this);
}

const MapData* LightState::GetObjectMapData(std::string_view guid) const {
    const auto found = std::ranges::find(mapData, guid, &MapData::guid);
    // Points into mapData, so it is valid only while that list is unchanged.
    return found == mapData.end() ? nullptr : &*found;
}

}  // namespace DynamicLightmaps

}  // namespace vant

/*
 * Answers questions about a loaded level by searching its shared, constant LevelData in file
 * order; areas alone are looked up among the scene's objects. Where a name must exist, failToFind
 * throws, so the code after such a check may use the result freely. A lighting's place in the list
 * of lightings also picks its light-map pages and each room's probes, so these lists must stay in
 * step.
 */
#include "platform/level.h"

#include "platform/level/level_data.h"
#include "platform/statements.h"

namespace vant {

const Marker& Level::marker(std::string_view name) const {
    const auto found = std::ranges::find(data_->markers, name, &Marker::name);
    if (found == data_->markers.end()) failToFind("marker", name);
    return *found;
}

bool Level::hasMarker(std::string_view name) const {
    return std::ranges::count(data_->markers, name, &Marker::name) > 0;
}

std::vector<Marker> Level::markers(std::string_view family) const {
    std::vector<Marker> members;
    for (const Marker& marker : data_->markers) {
        // The last dot must come right after the family. For "coin" that is index 4: "coin.1"
        // fits, "coin.1.lid" has its last dot at 6, "coins.1" does not start the right way at that
        // dot, and plain "coin" has none.
        if (marker.name.starts_with(family) && marker.name.rfind('.') == family.size()) members.push_back(marker);
    }
    // Callers never get an empty list; a family without members counts as a missing name.
    if (members.empty()) failToFind("markers of the family", family);
    return members;
}

const std::vector<Marker>& Level::allMarkers() const { return data_->markers; }

Object& Level::objectAt(std::string_view markerName) const {
    const Marker& place = marker(markerName);
    return createObject(place.name, place.position, place.rotation);
}

Object& Level::area(std::string_view name) const {
    const Ref<Object> found = object().findChild(name);
    if (!found) failToFind("area", name);
    return *found;
}

Bounds Level::roomBounds(std::string_view name) const {
    const auto found = std::ranges::find(data_->rooms, name, &LevelRoom::name);
    if (found == data_->rooms.end()) failToFind("room", name);
    return found->bounds;
}

std::string Level::roomAt(Vec3 point) const {
    // Bounds reach to the middle of the walls, so neighbours can both contain a point there; the
    // first in the list wins.
    for (const LevelRoom& room : data_->rooms) {
        if (room.bounds.contains(point)) return room.name;
    }
    return {};
}

const std::vector<std::string>& Level::lightings() const { return data_->lightings; }

std::vector<LightMap> Level::lightMapsOf(std::string_view lighting) const {
    const size_t index = lightingIndex(lighting);
    std::vector<LightMap> maps;
    // Keeps the order of the pages, because renderers hold on to an index into them.
    for (const TexturePtr& page : data_->lightMapPages.at(index)) maps.push_back({.color = page});
    return maps;
}

std::vector<LightProbeGrid> Level::probesOf(std::string_view lighting) const {
    const size_t index = lightingIndex(lighting);
    std::vector<LightProbeGrid> grids;
    for (const LevelRoom& room : data_->rooms) grids.push_back(room.probes.at(index));
    return grids;
}

void Level::setLighting(std::string_view lighting) {
    // An unknown name throws here, before the probes or the maps have been replaced.
    setLightProbes(probesOf(lighting));
    setLightMaps(lightMapsOf(lighting));
}

size_t Level::lightingIndex(std::string_view lighting) const {
    const auto found = std::ranges::find(data_->lightings, lighting);
    if (found == data_->lightings.end()) failToFind("lighting", lighting);
    return size_t(found - data_->lightings.begin());
}

void Level::failToFind(std::string_view kind, std::string_view name) const {
    throw ContentError(fmt::format("assets/levels/{}: there is no {} \"{}\"", data_->name, kind, name));
}

}  // namespace vant

#pragma once

#include "platform/level.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

/// A level's shape and its stage: what each of its areas and quests starts from.
struct LevelSite {
    Level& level;
    LevelStage stage;

    /// A marker's place, moved by `offset` in its own axes.
    Placement at(std::string_view marker, Vec3 offset = {}) const {
        const Marker& place = level.marker(marker);
        return Pose{place.pointAt(offset), place.rotation};
    }

    /// The places of a family of markers.
    std::vector<Placement> allAt(std::string_view family) const {
        std::vector<Placement> places;
        for (const Marker& marker : level.markers(family)) places.emplace_back(marker.pose());
        return places;
    }
};

}  // namespace vant

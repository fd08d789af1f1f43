#pragma once

// The shape of a level: what the build made of a folder in assets/levels/, whose README describes the format.

#include <memory>
#include <string>
#include <vector>

#include "platform/renderer/lighting.h"
#include "platform/scene.h"

namespace vant {

struct LevelData;

/// A named place in a level, in world space.
struct Marker {
    std::string name;
    Vec3 position;
    Quat rotation;
    /// Zero unless one was given. The position is the middle of its underside.
    Vec3 size;

    Pose pose() const { return {position, rotation}; }
    Vec3 forward() const { return rotation * kForward; }
    Vec3 pointAt(Vec3 offset) const { return position + rotation * offset; }
};

/// The layers and tags that the game wants on a level's colliders.
struct LevelOptions {
    struct Kind {
        int layer = 0;
        std::string tag;
    };

    Kind floors;  ///< Also stairs, ramps and platforms.
    Kind walls;   ///< Also ceilings and panes.
    Kind furniture;
};

/// The root of a loaded level. Asking it for a name that it lacks throws a ContentError that says which.
class Level : public PlatformComponent {
public:
    const Marker& marker(std::string_view name) const;
    bool hasMarker(std::string_view name) const;
    /// "coin" gives "coin.1", "coin.attic" and so on in the order they were written, but not "coin.1.lid".
    std::vector<Marker> markers(std::string_view family) const;
    const std::vector<Marker>& allMarkers() const;
    /// A new object at the root of the scene, named after the marker and standing on it.
    Object& objectAt(std::string_view markerName) const;

    /// The parent of all that is drawn and solid in the rooms of one file, by that file's name without ".txt".
    Object& area(std::string_view name) const;
    /// From floor to ceiling, and to the middle of its walls.
    Bounds roomBounds(std::string_view name) const;
    /// Empty when the point is in no room.
    std::string roomAt(Vec3 point) const;

    /// The baked states of its lamps. The first is in force after loading.
    const std::vector<std::string>& lightings() const;
    /// Every state lays its maps out alike, so a renderer keeps its index and its place in them.
    std::vector<LightMap> lightMapsOf(std::string_view lighting) const;
    std::vector<LightProbeGrid> probesOf(std::string_view lighting) const;
    /// Installs that state's light maps and probes.
    void setLighting(std::string_view lighting);

    const LevelData& data() const { return *data_; }

private:
    friend Level& loadLevel(std::shared_ptr<const LevelData> data, const LevelOptions& options);

    size_t lightingIndex(std::string_view lighting) const;
    [[noreturn]] void failToFind(std::string_view kind, std::string_view name) const;

    std::shared_ptr<const LevelData> data_;
};

/// Adds the level to the scene: meshes, light, colliders, signs and the navigation mesh. Throws a ContentError when
/// the build has not made it.
Level& loadLevel(std::string_view name, const LevelOptions& options = {});
Level& loadLevel(std::shared_ptr<const LevelData> data, const LevelOptions& options = {});

}  // namespace vant

#pragma once

#include <filesystem>

#include "platform/level.h"
#include "platform/renderer/occluder.h"
#include "platform/renderer/texture.h"

namespace vant {

constexpr TextureOptions kTextureSheet{.repeats = false, .smallestMipMap = 4};

/// An oriented box that blocks.
struct LevelSolid {
    enum class Kind { Floor, Wall, Furniture };

    Vec3 center;
    Vec3 size;
    Quat rotation;
    Kind kind = Kind::Wall;
};

/// Writing that is read from the side that its pose faces.
struct LevelText {
    std::string key;
    Pose pose;
    Vec2 box;
    Color color;
};

/// A part of a room that is drawn or skipped as a whole.
struct LevelChunk {
    MeshPtr mesh;
    /// One for each sub-mesh. An empty name stands for the level's texture sheet.
    std::vector<std::string> materials;
};

/// A room under one state of the lamps, as it is baked.
struct RoomLight {
    TexturePtr map;
    LightProbeGrid probes;
};

/// Where a room's light map lies among its level's pages.
struct LightMapPlace {
    int page = 0;
    /// Scales and then offsets the room's own light-map coordinates.
    Vec4 area{1, 1, 0, 0};
};

struct LevelRoom {
    std::string name;
    std::string area;
    Bounds bounds;
    std::vector<LevelChunk> chunks;
    std::vector<LevelSolid> solids;
    std::vector<Occluder::Panel> occluders;
    std::vector<LevelText> texts;
    /// One for each of the level's lightings.
    std::vector<LightProbeGrid> probes;
    LightMapPlace lightMapPlace;
};

/// A level as the build leaves it, in world space.
struct LevelData {
    std::string name;
    std::vector<std::string> lightings;
    std::vector<LevelRoom> rooms;
    std::vector<Marker> markers;
    std::vector<uint8_t> navigation;
    /// The textures of its pictures and small surfaces, side by side.
    TexturePtr textureSheet;
    /// For each lighting, the light maps of all its rooms, side by side. Every lighting lays them out alike.
    std::vector<std::vector<TexturePtr>> lightMapPages;
};

// The bytes are only ever read by the build that wrote them. Decoding gives nothing for any others.

std::string encodeLevel(const LevelData& level);
std::optional<LevelData> decodeLevel(std::string_view bytes);
std::optional<LevelData> decodeLevelFile(const std::filesystem::path& path);
std::string encodeRoomLights(const std::vector<RoomLight>& lights);
std::optional<std::vector<RoomLight>> decodeRoomLights(std::string_view bytes);

}  // namespace vant

/*
 * Turns a level's plan into its compiled data. Solids and the plan's own navigation geometry
 * become one navigation mesh, and each room's faces are sorted by chunk and material and merged
 * into meshes. Light comes room by room from a cache or a bake, and its maps are packed into
 * shared pages once all rooms are done. The light map coordinates of the vertices fit the baked
 * maps because both follow the Atlas of the same room.
 */
#include "levels/compiler.h"

#include <map>

#include "levels/atlas.h"
#include "levels/bake_scene.h"
#include "levels/light_map_pages.h"
#include "levels/texture_sheet.h"
#include "platform/renderer/mesh.h"

namespace vant::levels {
namespace {

/// A large room's furniture is cut into squares of about this side, so that what is out of view is not drawn.
constexpr float kChunkSide = 9;

/// The shell of a large room is a chunk of its own, because its faces span all the others.
int chunkOf(const Room& room, const Face& face) {
    // A room of 20 by 12 gives 20 / 9 + 0.5 = 2.7 and 12 / 9 + 0.5 = 1.8, so 2 chunks by 1. Its
    // height does not matter below.
    const glm::ivec3 counts = glm::max(glm::ivec3(room.bounds.size() / kChunkSide + 0.5f), 1);
    if (counts.x * counts.z > 1 && room.patches[face.patch].isShell) return -1;
    const Vec3 share = (face.shape.corners[0].position - room.bounds.min) / room.bounds.size();
    // A face goes by its first corner alone. At the far side the share is 1, which would give one
    // cell too many, and a corner outside the room would have no cell.
    const glm::ivec3 cell = glm::clamp(glm::ivec3(share * Vec3(counts)), glm::ivec3(0), counts - 1);
    return cell.z * counts.x + cell.x;
}

void appendFace(Mesh& mesh, const Face& face, const Atlas& atlas) {
    const uint32_t first = uint32_t(mesh.vertices.size());
    const bool isTriangle = face.shape.isTriangle();
    for (int i = 0; i < (isTriangle ? 3 : 4); ++i) {
        const auto& [position, normal, uv] = face.shape.corners[i];
        mesh.vertices.push_back({position, normal, uv, atlas.uvOf(face.patch, face.onPatch[i]), face.shape.color});
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
    if (!isTriangle) mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 3});
}

std::vector<LevelChunk> mergeFaces(const Room& room, const TextureSheet& sheet) {
    // Both maps are ordered, so the same plan gives the same order of chunks and submeshes. The
    // shell of a large room, at -1, comes first.
    std::map<int, std::map<std::string, std::vector<Face>>> sorted;
    for (Face face : room.faces) {
        // A face that the sheet has a place for loses its material's name, so that all such faces
        // of a chunk fall under the empty name and merge into one submesh.
        if (const auto uvs = sheet.uvsOf(room, face)) {
            face.material.clear();
            for (int i = 0; i < 4; ++i) face.shape.corners[i].uv = (*uvs)[i];
        }
        sorted[chunkOf(room, face)][face.material].push_back(face);
    }

    const Atlas atlas(room);
    std::vector<LevelChunk> chunks;
    for (const auto& [index, byMaterial] : sorted) {
        LevelChunk& chunk = chunks.emplace_back(std::make_shared<Mesh>());
        Mesh& mesh = *chunk.mesh;
        for (const auto& [material, faces] : byMaterial) {
            const uint32_t first = uint32_t(mesh.indices.size());
            for (const Face& face : faces) appendFace(mesh, face, atlas);
            mesh.subMeshes.push_back({first, uint32_t(mesh.indices.size()) - first});
            chunk.materials.push_back(material);
        }
        mesh.markChanged();
    }
    return chunks;
}

std::vector<RoomLight> lightOf(const Plan& plan, const Room& room, const Cache& cache) {
    const BakeScene scene(plan, room);
    // The bake inside runs only on a miss. Stored bytes that do not decode are passed over, and
    // the light is then baked without being stored.
    const auto lights = decodeRoomLights(cache.get(scene.digest(), [&] { return encodeRoomLights(bakeLight(scene)); }));
    return lights ? *lights : bakeLight(scene);
}

std::vector<uint8_t> navigationOf(const Plan& plan, const Cache& cache) {
    // A copy, because the rooms' solids join the footing and no-path boxes that the plan already
    // holds. Only floors can be walked on.
    NavGeometry geometry = plan.navigation;
    for (const Room& room : plan.rooms) {
        for (const auto& [center, size, rotation, kind] : room.solids) {
            geometry.addBox(center, size, rotation, kind == LevelSolid::Kind::Floor ? 0 : kNotWalkable);
        }
    }
    const Digest inputs = Digest().add(geometry.positions, geometry.indices, geometry.areas, geometry.volumes);
    const std::string bytes = cache.get(inputs, [&] {
        const std::vector<uint8_t> baked = bakeNavigation(geometry);
        return std::string(baked.begin(), baked.end());
    });
    return {bytes.begin(), bytes.end()};
}

}  // namespace

LevelData compileLevel(std::string name, const Plan& plan, const Cache& lightCache, const Cache& navigationCache) {
    LevelData level{
        .name = std::move(name), .markers = plan.markers, .navigation = navigationOf(plan, navigationCache)};
    const TextureSheet sheet(plan);
    level.textureSheet = sheet.paint();
    for (const Plan::Lighting& lighting : plan.lightings) level.lightings.push_back(lighting.name);
    std::vector<std::vector<TexturePtr>> maps;
    for (const Room& room : plan.rooms) {
        LevelRoom& compiled = level.rooms.emplace_back(LevelRoom{.name = room.name,
                                                                 .area = room.area,
                                                                 .bounds = room.bounds,
                                                                 .chunks = mergeFaces(room, sheet),
                                                                 .solids = room.solids,
                                                                 .occluders = room.occluders,
                                                                 .texts = room.texts});
        // One list for each room, in the order of level.rooms, with one map for each lighting. The
        // places that come back are matched to the rooms by that order.
        std::vector<TexturePtr>& roomMaps = maps.emplace_back();
        for (RoomLight& light : lightOf(plan, room, lightCache)) {
            roomMaps.push_back(std::move(light.map));
            compiled.probes.push_back(std::move(light.probes));
        }
    }
    LightMapPages packed = packLightMaps(maps);
    level.lightMapPages = std::move(packed.pages);
    for (size_t room = 0; room < level.rooms.size(); ++room) level.rooms[room].lightMapPlace = packed.places[room];
    return level;
}

}  // namespace vant::levels

/*
 * Builds a level's tree of scene objects from its data: a root with the navigation surface, one
 * object per area name, the rooms beneath, and in each room its meshes, box colliders, occluder
 * and signs. Loading by name reads the data first and hands it to the other overload, which does
 * the building. One material map passes through all the rooms, so chunks that name the same
 * material share one instance.
 */
#include "platform/level/level_cache.h"
#include "platform/level/level_data.h"
#include "platform/localization.h"
#include "platform/materials.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/text_3d.h"

namespace vant {
namespace {

using Materials = std::map<std::string, MaterialPtr>;

/// Of the height of a sign's box.
constexpr float kLetterShare = 0.75f;
/// The usual width of a letter, as a share of the text's size.
constexpr float kLetterWidth = 0.68f;

void addMeshes(Object& parent, const LevelRoom& room, Materials& known) {
    for (const LevelChunk& chunk : room.chunks) {
        std::vector<MaterialPtr> materials;
        for (const std::string& name : chunk.materials) {
            // Looking up a new name inserts a null entry, which is filled at once. The empty name
            // is already there, because `loadLevel` puts the level's texture sheet under it.
            if (!known[name]) known[name] = namedMaterial(name);
            materials.push_back(known[name]);
        }
        MeshRenderer& renderer = parent.addChild("Mesh").add<MeshRenderer>(chunk.mesh, materials);
        renderer.lightMapIndex = room.lightMapPlace.page;
        renderer.lightMapScaleOffset = room.lightMapPlace.area;
    }
}

void addColliders(Object& parent, const LevelRoom& room, const LevelOptions& options) {
    for (const LevelSolid& solid : room.solids) {
        // Whatever is neither floor nor wall counts as furniture. `kind` points into `options`, so
        // nothing is copied.
        const auto& [name, kind] = solid.kind == LevelSolid::Kind::Floor  ? std::pair("Floor", &options.floors)
                                   : solid.kind == LevelSolid::Kind::Wall ? std::pair("Wall", &options.walls)
                                                                          : std::pair("Furniture", &options.furniture);
        Object& object = parent.addChild(name, solid.center, solid.rotation);
        object.setLayer(kind->layer);
        object.tag = kind->tag;
        object.add<BoxCollider>(solid.size);
    }
}

void addText(Object& parent, const LevelText& text) {
    // Multiplied on the right, the half turn is about the sign's own up axis, so a tilted sign
    // keeps its tilt.
    Text3D& label = parent.addChild("Sign", text.pose.position, text.pose.rotation * euler(0, 180, 0)).add<Text3D>();
    label.setKey(text.key);
    label.style.bold = true;
    // The tighter limit wins. For a box 2 wide and 0.4 high with 10 letters, the height allows 0.3
    // and the width 2 / 6.8 = 0.294, so the width decides.
    label.style.size =
        std::min(text.box.y * kLetterShare, text.box.x / (kLetterWidth * float(translate(text.key).size())));
    label.color = text.color;
}

}  // namespace

Level& loadLevel(std::string_view name, const LevelOptions& options) { return loadLevel(readLevel(name), options); }

Level& loadLevel(std::shared_ptr<const LevelData> data, const LevelOptions& options) {
    const Wiring wiring;
    Object& root = createObject("Level");
    Level& level = root.add<Level>();
    level.data_ = data;
    root.add<NavSurface>(data->navigation);

    Materials materials{{"", makeMaterial(colors::white, data->textureSheet)}};
    for (const LevelRoom& room : data->rooms) {
        // The first room of an area creates the area's object, and later ones find it.
        const Ref<Object> area = root.findChild(room.area);
        Object& object = (area ? *area : root.addChild(room.area)).addChild(room.name);
        addMeshes(object, room, materials);
        addColliders(object, room, options);
        object.add<Occluder>().panels = room.occluders;
        for (const LevelText& text : room.texts) addText(object, text);
    }
    // A level starts with its first lighting, so the list must not be empty.
    level.setLighting(data->lightings.front());
    return level;
}

}  // namespace vant

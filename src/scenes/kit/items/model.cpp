/*
 * Creates placed objects and gives them meshes whose materials are shared by name, from a cache
 * that is emptied between scenes.
 */
#include "scenes/kit/items/model.h"

#include "platform/materials.h"
#include "platform/renderer.h"
#include "platform/world.h"

namespace vant {
namespace {

struct ModelMaterials : System {
    std::map<std::string, MaterialPtr> byName;

    // Rules may change a material, and that must not show in the next scene.
    void run(Phase phase) override {
        if (phase == Phase::BetweenScenes) byName.clear();
    }
};

}  // namespace

Object& placeObject(std::string name, const Placement& at) {
    Object& object = createObject(std::move(name), at.position, at.rotation);
    object.setLocalScale(at.scale);
    return object;
}

MeshRenderer& showModel(Object& object, const Shapes& model) { return showModel(object, model, ""); }

MeshRenderer& showModel(Object& object, const Shapes& model, const std::string& material) {
    // A reference into the map: the first request for a name adds an empty entry, and the material
    // made below fills it for later models. A copy here would make a new material each time.
    MaterialPtr& shared = world().system<ModelMaterials>().byName[material];
    if (!shared) shared = material.empty() ? makeMaterial() : namedMaterial(material);
    return object.add<MeshRenderer>(model.mesh(), shared);
}

}  // namespace vant

/*
 * Offers free functions that create, find and destroy objects through the shared scene tree.
 * Destroying is a request here: the target is doomed now and freed later by destroyDoomed.
 * Look-ups walk down from the roots, parents before their children, and pass over an inactive
 * object together with what is below it.
 */
#include "platform/scene.h"

#include "platform/scene/scene_tree.h"

namespace vant {
namespace {

/// Carries the delayed call of a timed destruction.
class Fuse : public PlatformComponent {};

void collectActive(const std::vector<Object*>& objects, std::string Object::*field, std::string_view wanted,
                   Refs<Object>& found) {
    for (Object* object : objects) {
        if (!object->isActive()) continue;
        if (object->*field == wanted) found.push_back(object);
        collectActive(object->children(), field, wanted, found);
    }
}

Ref<Object> firstActive(std::string Object::*field, std::string_view wanted) {
    // Gathers the matches from the whole active tree before taking the first, so an early hit does
    // not shorten the walk.
    Refs<Object> found;
    collectActive(rootObjects(), field, wanted, found);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

Object& createObject(std::string name, Vec3 position, Quat rotation) {
    Object& object = sceneTree().create(std::move(name), nullptr);
    object.setPose({position, rotation});
    return object;
}

void destroy(Ref<Object> object) {
    if (object) sceneTree().doom(*object);
}

void destroy(Ref<Object> object, float delay) {
    if (delay <= 0) return destroy(object);
    // The captured Ref reads as empty if the object is gone before the delay is up, and destroy
    // then does nothing.
    if (object) object->getOrAdd<Fuse>().callLater("destroy", delay, [object] { destroy(object); });
}

void destroyComponent(Ref<Component> component) {
    if (component) sceneTree().doom(*component);
}

void keepAcrossScenes(Object& object) { sceneTree().keepAcrossScenes(object); }

Wiring::Wiring() { sceneTree().beginWiring(); }

Wiring::~Wiring() { sceneTree().endWiring(); }

Object& instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
    if (!recipe) throw EmptyReference();
    // Delays waking until the object is tagged, posed and built, or longer if an outer Wiring is
    // still open. Its destructor closes the wiring even when build throws.
    const Wiring wiring;
    Object& object = sceneTree().create(recipe.name, parent.get());
    object.tag = recipe.tag;
    // These are world values, even under a parent.
    object.setPose({position, rotation});
    recipe.build(object);
    return object;
}

const std::vector<Object*>& rootObjects() { return sceneTree().roots(); }

Ref<Object> findObject(std::string_view name) { return firstActive(&Object::name, name); }

Ref<Object> findWithTag(std::string_view tag) { return firstActive(&Object::tag, tag); }

Refs<Object> findAllWithTag(std::string_view tag) {
    Refs<Object> found;
    collectActive(rootObjects(), &Object::tag, tag, found);
    return found;
}

}  // namespace vant

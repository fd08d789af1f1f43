#pragma once

// The scene model: objects, components, references, events and templates. Most components need only this header.

#include "platform/log.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/scheduler.h"

namespace vant {

/// A new empty object at the root of the scene.
Object& createObject(std::string name, Vec3 position = {}, Quat rotation = {});

/// Takes effect at the end of the frame. Asking twice, or for an empty reference, is harmless.
void destroy(Ref<Object> object);
/// After that many scaled seconds.
void destroy(Ref<Object> object, float delay);
/// Removes one component and leaves its object.
void destroyComponent(Ref<Component> component);

/// The object's root and everything below it survive scene loads.
void keepAcrossScenes(Object& object);

/// While one exists, components that are added stay asleep, so that they can be given their values first. When the
/// outermost one ends they wake: the platform's first, then the game's in the order they were added.
class Wiring {
public:
    Wiring();
    ~Wiring();
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
};

/// A recipe for an object that is made during play.
struct Template {
    std::string name;
    std::function<void(Object&)> build;
    std::string tag;

    explicit operator bool() const { return bool(build); }
};

/// Builds the template at a world pose and wakes it. A template that was never set counts as an empty reference.
Object& instantiate(const Template& recipe, Vec3 position = {}, Quat rotation = {}, Ref<Object> parent = {});

// Look-ups walk the whole scene, so keep their results. Those by name and tag see only active objects.

const std::vector<Object*>& rootObjects();
Ref<Object> findObject(std::string_view name);
Ref<Object> findWithTag(std::string_view tag);
Refs<Object> findAllWithTag(std::string_view tag);

template <class T>
Refs<T> findComponents(Search search = Search::Active) {
    Refs<T> found;
    for (const Object* root : rootObjects()) {
        if (search == Search::Active && !root->isActive()) continue;
        for (const Ref<T>& component : root->getAllInChildren<T>(search)) found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> findComponent(Search search = Search::Active) {
    for (const Object* root : rootObjects()) {
        if (search == Search::Active && !root->isActive()) continue;
        if (const Ref<T> found = root->getInChildren<T>(search)) return found;
    }
    return {};
}

}  // namespace vant

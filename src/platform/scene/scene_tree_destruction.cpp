/*
 * Destroys in two steps: doom marks and queues, and destroyDoomed later runs the ending hooks and
 * frees the memory. The hooks run in rounds, the game's before the platform's, until no doomed
 * component is left to end. freeDoomed then takes the doomed out of the tree, empties their
 * references and deletes components before objects. destroyRoots repeats this for the roots of a
 * scene until none that must go remain.
 */
#include <utility>

#include "platform/scene/scene_tree.h"

namespace vant {
namespace {

void collectObjects(Object& object, std::vector<Object*>& objects) {
    objects.push_back(&object);
    for (Object* child : object.children()) collectObjects(*child, objects);
}

}  // namespace

void SceneTree::doom(Object& object) {
    if (std::exchange(object.doomedSelf_, true)) return;
    doomedObjects_.push_back(object);
    // Carries the mark down to the children, which freeDoomed relies on when it skips objects
    // under a doomed parent.
    inheritState(object);
}

void SceneTree::doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) doomedComponents_.push_back(component);
}

void SceneTree::destroyDoomed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;
    // The hooks may doom more. Nothing is freed until all of them have run, so that they can still reach each other.
    while (endDoomedComponents()) {
    }
    freeDoomed();
}

bool SceneTree::endDoomedComponents() {
    std::vector<Component*> doomed;
    // Collected afresh each round, as hooks may have added components. One can appear twice,
    // through its own doom and its object's, but end swaps its flags and so runs each hook once.
    for (const Ref<Object>& object : doomedObjects_) collect(*object, doomed);
    for (const Ref<Component>& component : doomedComponents_) doomed.push_back(component.get());
    std::erase_if(doomed, [](const Component* component) { return component->life_ == Component::Life::Ended; });
    if (doomed.empty()) return false;

    // The game's hooks may still use the platform's components, so those end in a round of their own.
    const auto isPlatform = [](const Component* component) { return component->isPlatform_; };
    // With two game components and one platform component, the first round ends the two, the
    // second ends the third, and the next finds nothing and stops.
    if (!std::ranges::all_of(doomed, isPlatform)) std::erase_if(doomed, isPlatform);
    sortForWaking(doomed);
    end(std::move(doomed));
    return true;
}

void SceneTree::end(std::vector<Component*> components) {
    for (Component* component : components) {
        // The whole round is disabled before the first onDestroy runs.
        if (std::exchange(component->running_, false)) guarded(component, [&] { component->onDisable(); });
    }
    for (Component* component : components) {
        // One that never woke gets no onDestroy, but it is still marked Ended, or the rounds would
        // not finish.
        const bool woke = std::exchange(component->life_, Component::Life::Ended) == Component::Life::Awake;
        if (woke) guarded(component, [&] { component->onDestroy(); });
    }
}

void SceneTree::freeDoomed() {
    std::vector<std::unique_ptr<Component>> components;
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
        auto& siblings = component->object_->components_;
        const auto place = std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get);
        // Ownership moves out before the entry is erased, so the component outlives its place in
        // the list.
        components.push_back(std::move(*place));
        siblings.erase(place);
    }

    std::vector<Object*> objects;
    std::vector<std::vector<Object*>*> survivingLists;
    for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
        // This object is already part of its parent's subtree, and collecting it again would
        // delete it twice.
        if (object->parent_ && object->parent_->doomed_) continue;
        collectObjects(*object, objects);
        std::vector<Object*>* siblings = &siblingsOf(*object);
        if (std::ranges::find(survivingLists, siblings) == survivingLists.end()) survivingLists.push_back(siblings);
    }
    for (std::vector<Object*>* siblings : survivingLists) {
        // One pass removes the doomed members together, so a hundred doomed roots do not cost a
        // hundred searches.
        std::erase_if(*siblings, [](const Object* object) { return object->doomed_; });
    }

    for (Object* object : objects) {
        object->emptyReferences();
        std::ranges::move(object->components_, std::back_inserter(components));
    }
    // References are emptied before the first destructor runs, so a destructor that checks a Ref
    // to another of the doomed finds it empty.
    for (const auto& component : components) component->emptyReferences();
    // Components are destroyed while their objects still exist.
    components.clear();
    for (Object* object : objects) delete object;
}

void SceneTree::destroyRoots(bool keptOnesToo) {
    const auto mustGo = [&](const Object* root) { return keptOnesToo || !root->keptAcrossScenes_; };
    // A destroy hook may leave new objects behind.
    while (std::ranges::any_of(roots_, mustGo)) {
        // Loops over a copy, because a hook reached through doom could change roots_.
        for (Object* root : std::vector(roots_)) {
            if (mustGo(root)) doom(*root);
        }
        destroyDoomed();
    }
}

}  // namespace vant

/*
 * Takes components through waking, enabling and their per-frame hooks. A new component is settled
 * at once or, while wiring is open, held back until the outermost end. Changes of activity or doom
 * first flow down the tree as flags, and the affected components are then settled in a fixed
 * order. One that starts running waits for runFirstFrames, which puts it in the lists that run
 * goes through each frame.
 */
#include "platform/scene/scene_tree.h"

#include <utility>

namespace vant {

Object& SceneTree::create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name));
    if (parent) {
        // The new object has no components yet, so its state can be copied without running hooks.
        // Under a doomed parent it starts out doomed.
        object->parent_ = parent;
        object->active_ = parent->active_;
        object->doomed_ = parent->doomed_;
    }
    siblingsOf(*object).push_back(object);
    return *object;
}

void SceneTree::admit(Component& component) {
    component.serial_ = ++componentsAdded_;
    if (wiringDepth_ == 0) return settle(component);
    // settle acts on Asleep and Awake components, so in this state a change of activity does not
    // wake one early.
    component.life_ = Component::Life::BeingWired;
    beingWired_.push_back(component);
}

void SceneTree::endWiring() {
    if (--wiringDepth_ > 0) return;
    std::vector<Component*> wired;
    for (const Ref<Component>& component : std::exchange(beingWired_, {})) {
        // The whole batch turns Asleep before the first one wakes, so a wake hook that activates
        // another component's object can wake it already.
        component->life_ = Component::Life::Asleep;
        wired.push_back(component.get());
    }
    sortForWaking(wired);
    for (Component* component : wired) settle(*component);
}

void SceneTree::sortForWaking(std::vector<Component*>& components) {
    // False sorts before true, so platform components lead. If 1 and 3 are the game's and 2 is the
    // platform's, they wake as 2, 1, 3.
    std::ranges::sort(components, {}, [](const Component* c) { return std::pair(!c->isPlatform_, c->serial_); });
}

void SceneTree::collect(Object& object, std::vector<Component*>& components) {
    for (const auto& component : object.components_) components.push_back(component.get());
    for (Object* child : object.children_) collect(*child, components);
}

void SceneTree::inherit(Object& object, std::vector<Component*>& affected) {
    const Object* parent = object.parent_;
    const bool active = object.activeSelf_ && (!parent || parent->active_);
    const bool doomed = object.doomedSelf_ || (parent && parent->doomed_);
    // Children depend on their parent through these two flags alone, so no change here means none
    // below.
    if (active == object.active_ && doomed == object.doomed_) return;
    object.active_ = active;
    object.doomed_ = doomed;
    for (const auto& component : object.components_) {
        if (!active) component->stopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : object.children_) inherit(*child, affected);
}

void SceneTree::inheritState(Object& object) {
    std::vector<Component*> affected;
    // The flags are updated throughout the subtree before the first hook runs, so hooks see the
    // final state.
    inherit(object, affected);
    sortForWaking(affected);
    // Going inactive reverses the groups: the game's components are disabled while the platform
    // ones are still running. Each group keeps its serial order.
    if (!object.active_) std::ranges::stable_partition(affected, [](const Component* c) { return !c->isPlatform_; });
    for (Component* component : affected) settle(*component);
}

void SceneTree::afterReparenting(Object& object) {
    // destroyRoots reads this flag on roots, so a child gives up its own and shares the fate of
    // its root.
    if (object.parent_) object.keptAcrossScenes_ = false;
    inheritState(object);
    std::vector<Component*> moved;
    collect(object, moved);
    for (Component* component : moved) {
        if (PlatformComponent* watcher = component->asAwakePlatformComponent()) watcher->onReparented();
    }
}

void SceneTree::settle(Component& component) {
    using Life = Component::Life;
    if (component.life_ == Life::Asleep && component.object_->active_ && !component.isBeingDestroyed()) {
        // A state of its own, so that a nested settle neither wakes the component again nor
        // enables it before onWake has returned.
        component.life_ = Life::Waking;
        guarded(&component, [&] { component.onWake(); });
        component.life_ = Life::Awake;
    }
    if (component.life_ != Life::Awake) return;

    const bool shouldRun = component.enabled && component.object_->active_;
    // A component being destroyed can still be disabled here, but not enabled.
    if (shouldRun == component.running_ || (shouldRun && component.isBeingDestroyed())) return;
    // Set before the hook runs, so a nested settle with nothing new to change returns early.
    component.running_ = shouldRun;
    if (shouldRun && !component.hadFirstFrame_) awaitingFirstFrame_.push_back(component);
    guarded(&component, [&] { shouldRun ? component.onEnable() : component.onDisable(); });
}

void SceneTree::runFirstFrames() {
    const auto serial = [](const Ref<Component>& component) { return component ? component->serial_ : 0; };
    // A first-frame hook may enable or create components, and those get theirs in this frame too.
    while (!awaitingFirstFrame_.empty()) {
        Refs<Component> waiting = std::exchange(awaitingFirstFrame_, {});
        std::ranges::sort(waiting, {}, serial);
        Refs<Component> begun;
        for (const Ref<Component>& component : waiting) {
            // Since it was queued, an entry may have been destroyed, disabled or queued again. A
            // disabled one is queued anew when it is next enabled.
            if (!component || !component->running_ || component->hadFirstFrame_) continue;
            if (component->isBeingDestroyed()) continue;
            component->hadFirstFrame_ = true;
            begun.push_back(component);
            guarded(component.get(), [&] { component->onFirstFrame(); });
        }
        for (Refs<Component>* list : {&physicsSteppers_, &framers_, &lateFramers_}) {
            // Destroyed entries would read as serial 0 and break the order that the merge below
            // relies on.
            std::erase(*list, nullptr);
            // The newcomers join all three lists, and run later drops them from those whose hook
            // they lack.
            const auto firstNew = list->insert(list->end(), begun.begin(), begun.end());
            std::ranges::inplace_merge(*list, firstNew, {}, serial);
        }
    }
}

void SceneTree::run(Refs<Component>& components, void (Component::*hook)()) {
    for (Ref<Component>& entry : components) {
        Component* component = entry.get();
        if (!component || !component->running_ || component->isBeingDestroyed()) continue;
        guarded(component, [&] { (component->*hook)(); });
        // The flag is reset because the other lists use it too. The entry is only emptied here,
        // since erasing it would disturb the loop.
        if (std::exchange(component->lacksHook_, false)) entry = nullptr;
    }
    std::erase(components, nullptr);
}

}  // namespace vant

#pragma once

#include "platform/scene/object.h"

namespace vant {

/// Owns every object, and takes components through their life: waking, enabling, per-frame hooks, destruction.
class SceneTree {
public:
    Object& create(std::string name, Object* parent);
    const std::vector<Object*>& roots() const { return roots_; }
    std::vector<Object*>& siblingsOf(const Object& object) {
        return object.parent_ ? object.parent_->children_ : roots_;
    }

    /// Components added between these two wake together at the outermost end.
    void beginWiring() { ++wiringDepth_; }
    void endWiring();
    void admit(Component& component);

    /// Passes a change of activity or fate down from `object`, and runs the hooks that follow from it.
    void inheritState(Object& object);
    void afterReparenting(Object& object);
    /// Wakes, enables or disables the component, whichever its state calls for.
    void settle(Component& component);

    void runFirstFrames();
    void runPhysicsSteps() { run(physicsSteppers_, &Component::onPhysicsStep); }
    void runFrames() { run(framers_, &Component::onFrame); }
    void runLateFrames() { run(lateFramers_, &Component::onLateFrame); }

    void doom(Object& object);
    void doom(Component& component);
    void keepAcrossScenes(Object& object) { object.root().keptAcrossScenes_ = true; }
    void destroyDoomed();
    void destroyScene() { destroyRoots(false); }
    void destroyEverything() { destroyRoots(true); }

private:
    static void sortForWaking(std::vector<Component*>& components);
    static void collect(Object& object, std::vector<Component*>& components);
    void inherit(Object& object, std::vector<Component*>& affected);
    void run(Refs<Component>& components, void (Component::*hook)());

    bool endDoomedComponents();
    void end(std::vector<Component*> components);
    void freeDoomed();
    void destroyRoots(bool keptOnesToo);

    std::vector<Object*> roots_;
    uint64_t componentsAdded_ = 0;
    int wiringDepth_ = 0;
    Refs<Component> beingWired_;
    Refs<Component> awaitingFirstFrame_;
    Refs<Component> physicsSteppers_;
    Refs<Component> framers_;
    Refs<Component> lateFramers_;
    Refs<Object> doomedObjects_;
    Refs<Component> doomedComponents_;
};

SceneTree& sceneTree();

}  // namespace vant

/*
 * Runs the one world: builds its core, moves it on step by step and tears it down. A step advances
 * the clock first, then gives systems, scene tree, delayed calls and routines their turns in a
 * fixed order, and ends by destroying doomed objects and sweeping routines. Systems run in the
 * order they were installed. The free functions at the end reach into the core through
 * currentWorld, so they need a living World.
 */
#include "platform/world.h"

#include "platform/scene.h"
#include "platform/scene/scene_switcher.h"
#include "platform/scene/scene_tree.h"
#include "platform/scheduler/clock.h"
#include "platform/scheduler/delayed_calls.h"
#include "platform/scheduler/routine_runner.h"

namespace vant {

struct World::Core {
    Clock clock;
    SceneTree tree;
    SceneSwitcher loader;
    RoutineRunner routines;
    DelayedCalls calls;
};

namespace {

World* currentWorld = nullptr;

void tellActiveComponents(const std::function<void(Component&)>& tell) {
    for (const Ref<Component>& component : findComponents<Component>()) {
        // Checked right before the call, since an earlier component's answer may have doomed this
        // one.
        if (component->isAwake() && !component->isBeingDestroyed()) guarded(component.get(), [&] { tell(*component); });
    }
}

}  // namespace

World::World(WorldOptions worldOptions)
    : options(std::move(worldOptions)), random(options.seed), core_(std::make_unique<Core>()) {
    // Throwing here leaves the running world registered, because a World whose constructor fails
    // does not run its destructor.
    if (currentWorld) throw std::logic_error("there can be only one world at a time");
    currentWorld = this;
}

World::~World() {
    // Components hear of the quit while the scene tree and the systems still exist. Systems get
    // their Quit phase once the objects are gone.
    tellActiveComponents([](Component& component) { component.onAppQuit(); });
    core_->tree.destroyEverything();
    core_->routines.sweep();
    runSystems(Phase::Quit);
    // Latest first, so a system goes before those installed ahead of it. Its table entry is nulled
    // before `last` deletes it at the end of the pass, so no lookup finds a dangling pointer.
    while (!systems_.empty()) {
        const std::unique_ptr<System> last = std::move(systems_.back());
        systems_.pop_back();
        std::ranges::replace(systemsByIndex_, last.get(), nullptr);
    }
    core_.reset();
    currentWorld = nullptr;
}

void World::step() { step(1.0f / float(targetFrameRate())); }

void World::step(float seconds) {
    Core& core = *core_;
    core.clock.advance(seconds);
    for (Phase phase : {Phase::Input, Phase::PointerEvents, Phase::Services}) runSystems(phase);
    core.loader.advance();

    core.tree.runFirstFrames();
    stepPhysics();
    core.tree.runFrames();
    core.calls.makeDue();
    core.routines.resumeDue();
    // Cutscenes run here and the camera rig after the late frames, so a shot picked in this step
    // is also shown in it.
    for (Phase phase :
         {Phase::Agents, Phase::Animators, Phase::Cutscenes, Phase::Tweens, Phase::Constraints, Phase::Particles}) {
        runSystems(phase);
    }
    core.tree.runLateFrames();
    for (Phase phase : {Phase::CameraRig, Phase::Sound, Phase::Visibility, Phase::Draw}) runSystems(phase);

    core.routines.resumeAtEndOfFrame();
    core.tree.destroyDoomed();
    core.routines.sweep();
}

void World::stepPhysics() {
    Core& core = *core_;
    unsimulatedSeconds_ += core.clock.scaledStep;
    core.clock.inPhysicsStep = true;
    // What is left over carries into the next frame. If a physics step were 0.02 s, 0.05 s saved
    // up would run two passes and keep 0.01 s. The slack stops rounding from putting off a step
    // that is due.
    for (; unsimulatedSeconds_ + Clock::kSlack >= kPhysicsStepSeconds; unsimulatedSeconds_ -= kPhysicsStepSeconds) {
        core.tree.runPhysicsSteps();
        runSystems(Phase::Physics);
        core.routines.resumeAfterPhysicsStep();
    }
    core.clock.inPhysicsStep = false;
}

void World::setFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    tellActiveComponents([&](Component& component) { component.onAppFocus(focused); });
    if (!focused) runSystems(Phase::FocusLost);
}

// The size is read again in each round, so a system installed during the pass still runs in this
// phase.
void World::runSystems(Phase phase) {
    // By index, because a system may be the first to use another.
    for (size_t i = 0; i < systems_.size(); ++i) guarded(nullptr, [&] { systems_[i]->run(phase); });
}

// The count outlives a world, so a later world can have gaps in its table; install fills them with
// null.
size_t World::newSystemIndex() {
    static size_t count = 0;
    return count++;
}

void World::install(size_t index, std::unique_ptr<System> system) {
    if (index >= systemsByIndex_.size()) systemsByIndex_.resize(index + 1);
    systemsByIndex_[index] = system.get();
    systems_.push_back(std::move(system));
}

World& world() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

Clock& worldClock() { return world().core().clock; }
SceneTree& sceneTree() { return world().core().tree; }
SceneSwitcher& sceneLoader() { return world().core().loader; }
RoutineRunner& routineRunner() { return world().core().routines; }
DelayedCalls& delayedCalls() { return world().core().calls; }

}  // namespace vant

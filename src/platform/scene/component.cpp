/*
 * Gives a component its enabled switch, routines and delayed calls. The component keeps little of
 * this itself: the scene tree settles it after a switch, while the routine runner and the delayed
 * calls take each request with the component and a name, by which it can later be stopped or
 * cancelled.
 */
#include "platform/scene/component.h"

#include "platform/log.h"
#include "platform/scene/scene_tree.h"
#include "platform/scheduler/delayed_calls.h"
#include "platform/scheduler/routine_runner.h"

namespace vant {

Component::Switch& Component::Switch::operator=(bool on) {
    if (on == on_) return *this;
    on_ = on;
    // A component that is not awake only stores the value, and no hook runs here.
    if (owner_.isAwake()) sceneTree().settle(owner_);
    return *this;
}

bool Component::isBeingDestroyed() const { return doomed_ || object_->isBeingDestroyed(); }

RoutineHandle Component::start(std::string name, Routine routine) {
    if (!object_->isActive()) {
        logWarning("A routine cannot start on '{}', which is inactive", object_->path());
        return {};
    }
    startedRoutines_ = true;
    return routineRunner().start(*this, std::move(name), std::move(routine));
}

void Component::stopRoutines(std::string_view name) { routineRunner().stop(*this, name); }

void Component::stopRoutine(RoutineHandle routine) { routineRunner().stop(routine); }

void Component::stopAllRoutines() {
    // Skips the runner for a component that never started a routine.
    if (startedRoutines_) routineRunner().stopAll(*this);
}

void Component::callLater(std::string name, float delay, std::function<void()> call) {
    // The period of 0 stands for a single call.
    delayedCalls().add(*this, std::move(name), delay, 0, std::move(call));
}

void Component::callRepeating(std::string name, float firstDelay, float period, std::function<void()> call) {
    delayedCalls().add(*this, std::move(name), firstDelay, period, std::move(call));
}

void Component::cancelCalls(std::string_view name) { delayedCalls().cancel(*this, name); }

void Component::cancelAllCalls() { delayedCalls().cancelAll(*this); }

bool Component::isCallPending(std::string_view name) const { return delayedCalls().isPending(*this, name); }

}  // namespace vant

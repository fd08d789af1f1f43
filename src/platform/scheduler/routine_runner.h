#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace vant {

/// Keeps the started routines and resumes each, in the order they were started, when its wait is over.
class RoutineRunner {
public:
    RoutineHandle start(Component& owner, std::string name, Routine routine);
    void stop(const Component& owner, std::string_view name);
    void stop(RoutineHandle routine);
    void stopAll(const Component& owner);
    bool isRunning(RoutineHandle routine) const;

    void resumeDue();
    void resumeAfterPhysicsStep() { resumeWaitingFor(Wait::Kind::PhysicsStep); }
    void resumeAtEndOfFrame() { resumeWaitingFor(Wait::Kind::EndOfFrame); }
    /// Frees the routines that have ended. None may be executing.
    void sweep();

    /// Called by the routine that is executing, as it suspends.
    void suspendCurrent(const Wait& wait);

private:
    struct Task {
        uint64_t id;
        Ref<Component> owner;
        std::string name;
        Routine routine;
        Wait wait;
        double due = 0;
        int64_t suspendedInFrame = 0;
        uint64_t suspension = 0;
        bool ended = false;
    };

    static bool canGoOn(const Task& task);
    static bool isDue(const Task& task);
    static void resumeInnermost(Routine::Handle routine);
    void resume(Task& task);
    void resumeWaitingFor(Wait::Kind kind);

    std::vector<std::unique_ptr<Task>> tasks_;
    Task* current_ = nullptr;
    uint64_t started_ = 0;
    uint64_t suspensions_ = 0;
};

RoutineRunner& routineRunner();

}  // namespace vant

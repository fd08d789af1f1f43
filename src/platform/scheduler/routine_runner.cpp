/*
 * Runs each started routine as a task, which may be a chain of routines awaiting one another.
 * start() runs it at once up to its first wait; the wait reaches suspendCurrent(), which records
 * it in the task that current_ points at, and a later pass resumes the innermost routine of the
 * chain. Stopping only marks a task as ended, since a routine may stop itself while executing, and
 * sweep() frees it afterwards.
 */
#include "platform/scheduler/routine_runner.h"

#include <algorithm>

#include "platform/scheduler/clock.h"

namespace vant {

void Wait::await_suspend(std::coroutine_handle<>) const { routineRunner().suspendCurrent(*this); }

// Runs the awaited routine up to its first wait. If it is already done, false lets the caller go
// on without suspending; otherwise the caller's promise records it, so that resumeInnermost()
// reaches it before the caller.
bool Routine::await_suspend(Handle caller) {
    handle_.resume();
    if (handle_.done()) return false;
    caller.promise().awaited = handle_;
    return true;
}

// A failure climbs the chain one routine at a time, until one catches it or resume() rethrows that
// of the outermost inside guarded().
void Routine::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

bool RoutineHandle::isRunning() const { return routineRunner().isRunning(*this); }

RoutineHandle RoutineRunner::start(Component& owner, std::string name, Routine routine) {
    // Each task has its own allocation, so this reference outlasts a growth of the vector when the
    // routine starts others.
    Task& task = *tasks_.emplace_back(new Task{++started_, owner, std::move(name), std::move(routine)});
    resume(task);
    return RoutineHandle(task.id);
}

void RoutineRunner::stop(const Component& owner, std::string_view name) {
    for (const auto& task : tasks_) {
        if (task->owner.get() == &owner && !name.empty() && task->name == name) task->ended = true;
    }
}

void RoutineRunner::stop(RoutineHandle routine) {
    for (const auto& task : tasks_) {
        if (task->id == routine.id_) task->ended = true;
    }
}

void RoutineRunner::stopAll(const Component& owner) {
    for (const auto& task : tasks_) {
        if (task->owner.get() == &owner) task->ended = true;
    }
}

bool RoutineRunner::isRunning(RoutineHandle routine) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return task->id == routine.id_ && canGoOn(*task); });
}

void RoutineRunner::suspendCurrent(const Wait& wait) {
    const Clock& clock = worldClock();
    current_->wait = wait;
    current_->due = (wait.kind == Wait::Kind::UnscaledSeconds ? clock.unscaled : clock.scaled) + wait.seconds;
    current_->suspendedInFrame = clock.frame;
    current_->suspension = ++suspensions_;
}

bool RoutineRunner::canGoOn(const Task& task) {
    if (task.ended || !task.owner || task.owner->isBeingDestroyed()) return false;
    for (Routine::Handle routine = task.routine.handle_; routine; routine = routine.promise().awaited) {
        if (routine.promise().hasSubject && !routine.promise().subject) return false;
    }
    return true;
}

bool RoutineRunner::isDue(const Task& task) {
    const Clock& clock = worldClock();
    // Even a wait of 0 seconds lasts into another frame, so a routine that loops over waits goes
    // round once a frame.
    if (task.suspendedInFrame == clock.frame) return false;
    switch (task.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Seconds: return clock.hasReached(task.due);
        case Wait::Kind::UnscaledSeconds: return clock.hasReachedUnscaled(task.due);
        case Wait::Kind::Condition: return task.wait.isMet(task.wait.condition);
        default: return false;
    }
}

void RoutineRunner::resumeInnermost(Routine::Handle routine) {
    Routine::Handle& awaited = routine.promise().awaited;
    if (awaited) {
        resumeInnermost(awaited);
        if (!awaited.done()) return;
        // Cleared before the caller goes on, because the caller may then destroy the finished
        // routine or await another.
        awaited = {};
    }
    routine.resume();
}

void RoutineRunner::resume(Task& task) {
    // A routine may start another while it executes. Putting the old task back makes the outer
    // routine's next wait land in its own task and not in the inner one's.
    Task* const interrupted = std::exchange(current_, &task);
    resumeInnermost(task.routine.handle_);
    current_ = interrupted;
    if (!task.routine.handle_.done()) return;
    task.ended = true;
    guarded(task.owner.get(), [&] { task.routine.await_resume(); });
}

void RoutineRunner::resumeDue() {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (!canGoOn(task)) continue;
        try {
            if (isDue(task)) resume(task);
        } catch (const std::exception& failure) {
            // A condition that throws would do so again in every frame.
            task.ended = true;
            reportFailure(task.owner.get(), failure);
        }
    }
}

void RoutineRunner::resumeWaitingFor(Wait::Kind kind) {
    // Waits begun during this pass get higher numbers and are left for a later one. With the count
    // at 7, a routine that waits for the next physics step again gets 8 and is not resumed twice
    // in the same step.
    const uint64_t lastSuspension = suspensions_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (task.wait.kind == kind && task.suspension <= lastSuspension && canGoOn(task)) resume(task);
    }
}

void RoutineRunner::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !canGoOn(*task); });
}

}  // namespace vant

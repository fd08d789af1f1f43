/*
 * Keeps named calls with their due times on the scaled clock and makes those that have come due.
 * Cancelling only empties a call's owner, and the entry is erased at the start of a later
 * makeDue(), so the pointers that makeDue() collects stay valid while the calls it makes add or
 * cancel others.
 */
#include "platform/scheduler/delayed_calls.h"

#include <algorithm>

#include "platform/scheduler/clock.h"

namespace vant {

void DelayedCalls::add(Component& owner, std::string name, float delay, float period, std::function<void()> call) {
    calls_.push_back({owner, std::move(name), worldClock().scaled + delay, period, std::move(call)});
}

void DelayedCalls::cancel(const Component& owner, std::string_view name) {
    for (Call& call : calls_) {
        if (call.owner.get() == &owner && call.name == name) call.owner = nullptr;
    }
}

void DelayedCalls::cancelAll(const Component& owner) {
    for (Call& call : calls_) {
        if (call.owner.get() == &owner) call.owner = nullptr;
    }
}

bool DelayedCalls::isPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_,
                               [&](const Call& call) { return call.owner.get() == &owner && call.name == name; });
}

void DelayedCalls::makeDue() {
    const Clock& clock = worldClock();
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
    std::vector<Call*> due;
    for (Call& call : calls_) {
        if (clock.hasReached(call.due)) due.push_back(&call);
    }
    std::ranges::stable_sort(due, {}, &Call::due);

    for (Call* call : due) {
        const Component* owner = call->owner.get();
        // Tested again, because a call made earlier in this pass may have cancelled this one,
        // begun to destroy its owner or set the time scale to 0.
        if (!owner || owner->isBeingDestroyed() || !clock.hasReached(call->due)) continue;
        // With a period of 0.5 and a due time of 1.0, a clock at 2.2 makes one call and moves the
        // due time to 2.5.
        if (call->period > 0) {
            // Beats that a long frame swallowed are dropped, and the cadence stays.
            while (clock.hasReached(call->due)) call->due += call->period;
        } else {
            // Emptied before the call is made, so isPending() no longer counts it from inside the
            // call.
            call->owner = nullptr;
        }
        guarded(owner, call->make);
    }
}

}  // namespace vant

#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace vant {

/// The delayed and repeating calls of all components. Those due in one frame are made in the order of their times.
class DelayedCalls {
public:
    /// A period of 0 makes a single call.
    void add(Component& owner, std::string name, float delay, float period, std::function<void()> call);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool isPending(const Component& owner, std::string_view name) const;

    void makeDue();

private:
    struct Call {
        Ref<Component> owner;  ///< Emptied when the call is cancelled or done.
        std::string name;
        double due;
        float period;
        std::function<void()> make;
    };

    /// A deque, because a call may add others while it is being made.
    std::deque<Call> calls_;
};

DelayedCalls& delayedCalls();

}  // namespace vant

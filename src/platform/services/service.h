#pragma once

#include <functional>
#include <vector>

#include "platform/world.h"

namespace vant {

/// A system that answers between frames, never from inside the call that asked.
class Service : public System {
public:
    void run(Phase phase) final;

protected:
    /// Makes the call at the start of a later frame, once `delay` unscaled seconds have passed.
    void answer(std::function<void()> call, float delay = 0);

private:
    /// Once a frame, after the answers that were due.
    virtual void update() {}

    struct Answer {
        std::function<void()> call;
        float secondsLeft = 0;
    };

    std::vector<Answer> answers_;
};

}  // namespace vant

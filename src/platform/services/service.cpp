#include "platform/services/service.h"

#include "platform/scene/guard.h"
#include "platform/scheduler.h"

namespace vant {

void Service::answer(std::function<void()> call, float delay) { answers_.push_back({std::move(call), delay}); }

void Service::run(Phase phase) {
    if (phase != Phase::Services) return;
    // What an answer asks for in turn waits for the next frame.
    for (Answer& waiting : std::exchange(answers_, {})) {
        waiting.secondsLeft -= unscaledFrameTime();
        if (waiting.secondsLeft > 0) {
            answers_.push_back(std::move(waiting));
        } else {
            guarded(nullptr, waiting.call);
        }
    }
    update();
}

}  // namespace vant

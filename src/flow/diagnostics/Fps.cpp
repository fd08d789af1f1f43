/*
 * Averages the frame rate over successive windows in an endless routine started on the first
 * frame.
 */
#include "flow/diagnostics/Fps.h"

#include "platform/ui/label.h"

namespace vant {

namespace {

constexpr int kLiftedFrameRate = 120;

}  // namespace

void Fps::onWake() { setTargetFrameRate(kLiftedFrameRate); }

void Fps::onFirstFrame() {
    counter = object().get<Label>();
    counter->text.clear();
    start(measure());
}

Routine Fps::measure() {
    while (true) {
        const int64_t firstFrame = frameNumber();
        const float firstTime = unscaledTime();
        co_await seconds(frequency);
        // Divides by the time measured, not by frequency, since a wait can overrun: 33 frames in
        // 0.55 s give 60.
        framesPerSec = int(std::lround(float(frameNumber() - firstFrame) / (unscaledTime() - firstTime)));
        counter->text = fmt::format("FPS: {}", framesPerSec);
    }
}

}  // namespace vant

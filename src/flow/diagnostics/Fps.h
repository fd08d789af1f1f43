#pragma once

#include "platform/scene.h"

namespace vant {

class Label;

/// Lifts the frame-rate target and shows the rate that is reached.
class Fps : public Component {
public:
    float frequency = 0.5f;  ///< Seconds between readings.
    Ref<Label> counter;

    int FramesPerSec() const { return framesPerSec; }

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine measure();

    int framesPerSec = 0;
};

}  // namespace vant

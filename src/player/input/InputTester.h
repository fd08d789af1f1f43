#pragma once

#include "platform/scene.h"

namespace vant {

class Label;

/// An overlay for trying out input. Space pauses and resumes.
class InputTester : public Component {
public:
    static inline Ref<InputTester> Instance;

    Ref<Label> resultsText;
    Ref<Label> dataLogText;
    Ref<Object> pauseIndicator;
    bool paused = false;
    std::string inputState;
    std::string dataLog;
    int maxStringLengh = 1024;

private:
    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace vant

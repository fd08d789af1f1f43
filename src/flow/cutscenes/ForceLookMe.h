#pragma once

#include "platform/scene.h"

namespace vant {

/// Drags the player's view to itself for a while, then sends him back to the start point.
class ForceLookMe : public Component {
public:
    float gazeCounter = 0;  ///< Seconds of gaze left.
    Vec3 currentFocusPosition;
    float focusLerpFactor = 5;
    float delayCounter = 0;  ///< Seconds before the gaze starts.
    Ref<Object> myPos;       ///< What is looked at; this object when empty.

    void forceLookAt(float gazeDurationInSeconds, float focusChangeLerpFactor, float delayInSeconds);

private:
    void onFrame() override;
};

}  // namespace vant

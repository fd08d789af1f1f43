#pragma once

#include "platform/scene.h"

namespace vant {

class Light;

/// Makes a light waver about its intensity.
class LightFlicker : public Component {
public:
    float maximumDim = 0.2f;
    float maximumBoost = 0.2f;
    float speed = 0.1f;  ///< Seconds between changes.
    float strength = 250;
    bool noFlicker = false;
    Ref<Light> source;
    float initialIntensity = 0;

private:
    void onFirstFrame() override;
    Routine flicker();
};

}  // namespace vant

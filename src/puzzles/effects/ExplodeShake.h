#pragma once

#include "platform/scene.h"

namespace vant {

class CameraNoise;

/// Shakes a cutscene's camera for an explosion.
class ExplodeShake : public Component {
public:
    bool enableDebugLogs = true;
    float explosionIntensity = 4;
    float explosionDuration = 0.6f;

    void Explode();

private:
    Routine ExplodeShakeEffect();
    Ref<CameraNoise> findNoise() const;
};

}  // namespace vant

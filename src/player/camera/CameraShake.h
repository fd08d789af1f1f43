#pragma once

#include "platform/scene.h"

namespace vant {

class ControlPlayer;

/// Jitters the camera for a while, holding the player still. Setting shakeDuration while it is enabled starts it.
class CameraShake : public Component {
public:
    Ref<Object> camTransform;
    float shakeDuration = 0;    ///< Seconds left.
    float shakeAmount = 0.02f;  ///< Metres.
    float decreaseFactor = 1;
    Vec3 originalPos;
    bool isShaking = false;
    Ref<ControlPlayer> playerControl;

    void TriggerShake(float duration, float amount);

private:
    void onEnable() override;
    void onFrame() override;
    void setShaking(bool shaking);
};

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

/// A security camera that sweeps from side to side.
class RotateCamera : public Component {
public:
    Ref<Object> camTransform;
    Vec2 rotationRange;       ///< The lowest and the highest yaw.
    float rotationSpeed = 1;  ///< Degrees a second.
    Vec3 localEulerAngles;
    bool isRecording = true;
    Quat rot;

    /// Stares at the player for a while.
    void LookAtPlayer();
    void Restart();

private:
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace vant

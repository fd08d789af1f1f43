#pragma once

#include "platform/scene.h"
#include "puzzles/cars/AxleInfo.h"

namespace vant {

class Body;

/// A plain car for trying out the wheels with the keyboard.
class CarControl : public Component {
public:
    float currentSpeed = 0;
    Vec3 currentVelocity;
    std::vector<AxleInfo> axleInfos;
    float maxMotorTorque = 400;
    float maxSteeringAngle = 30;
    Ref<Body> rb;

private:
    void onWake() override;
    void onPhysicsStep() override;
};

}  // namespace vant

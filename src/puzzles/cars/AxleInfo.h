#pragma once

#include "platform/scene.h"

namespace vant {

class Wheel;

/// One axle of a car.
struct AxleInfo {
    Ref<Wheel> leftWheel, rightWheel;
    bool motor = false;
    bool steering = false;

    /// Takes the torque and the angle if they are this axle's business, and poses the visible wheels.
    void drive(float motorTorque, float steerAngle) const;
};

}  // namespace vant

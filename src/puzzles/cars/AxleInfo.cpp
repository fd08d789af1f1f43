/*
 * Passes torque and steering to both wheels as the axle's flags allow, and poses each wheel's
 * first child, if any, to match.
 */
#include "puzzles/cars/AxleInfo.h"

#include "platform/physics/wheel.h"

namespace vant {

void AxleInfo::drive(float motorTorque, float steerAngle) const {
    for (const Ref<Wheel>& wheel : {leftWheel, rightWheel}) {
        if (steering) wheel->steerAngle = steerAngle;
        if (motor) wheel->motorTorque = motorTorque;
        if (const Ref<Object> visibleWheel = wheel->object().child(0)) visibleWheel->setPose(wheel->worldPose());
    }
}

}  // namespace vant

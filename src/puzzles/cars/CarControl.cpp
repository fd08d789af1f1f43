/*
 * Records the body's velocity and speed on each physics step, then scales the direction axes into
 * torque and steering for each axle.
 */
#include "puzzles/cars/CarControl.h"

#include "platform/input/devices.h"
#include "platform/physics/body.h"

namespace vant {

void CarControl::onWake() { rb = object().get<Body>(); }

void CarControl::onPhysicsStep() {
    currentVelocity = rb->velocity();
    currentSpeed = length(currentVelocity);
    const Vec2 axes = input::directionAxes();
    for (const AxleInfo& axle : axleInfos) axle.drive(maxMotorTorque * axes.y, maxSteeringAngle * axes.x);
}

}  // namespace vant

/*
 * Registers the wheel with the physics system while it is enabled, and turns lift, steer and roll
 * into a pose.
 */
#include "platform/physics/wheel.h"

#include "platform/physics/internal/physics_system.h"
#include "platform/scene/object.h"

namespace vant {

Pose Wheel::worldPose() const {
    return {object().position() + object().up() * lift_, object().rotation() * euler(rollAngle_, steerAngle, 0)};
}

void Wheel::onEnable() { physicsSystem().add(*this); }

void Wheel::onDisable() { physicsSystem().remove(*this); }

}  // namespace vant

#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

/// A sprung wheel that carries, drives and steers the Body above it. Its object marks the hub of the car at rest, with
/// +Z forward. The springs tune themselves to the body's mass; keep the body's colliders clear of the ground.
class Wheel : public PlatformComponent {
public:
    float radius = 0.35f;
    /// How far the hub can move up or down, in metres.
    float suspensionTravel = 0.15f;
    /// The most that the tyre can push along the ground, as a multiple of its load.
    float grip = 1.4f;

    float motorTorque = 0;  ///< Newton metres; negative drives backwards.
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Positive turns right.

    bool isGrounded() const { return grounded_; }
    /// Where the visible wheel belongs: sprung, steered and rolled.
    Pose worldPose() const;

private:
    friend class PhysicsSystem;

    void onEnable() override;
    void onDisable() override;

    float lift_ = 0;
    float rollAngle_ = 0;
    bool grounded_ = false;
};

}  // namespace vant

#pragma once

#include "platform/physics/collider.h"

namespace vant {

/// An upright capsule that goes where it is told, sliding along what is in the way and climbing steps. It has no
/// gravity of its own and pushes nothing. Setting its object's position teleports it, and a parent carries it along.
/// When its height grows it rises off the floor, and under a low ceiling it moves as the tallest capsule that fits.
class CharacterController : public CapsuleCollider {
public:
    float stepOffset = 0.3f;  ///< The highest step that it climbs, in metres.
    float slopeLimit = 50;    ///< The steepest slope that it stands on.

    explicit CharacterController(float radius = 0.3f, float height = 1.8f, Vec3 center = {})
        : CapsuleCollider(radius, height, center) {}

    /// Does nothing while it is disabled.
    void move(Vec3 displacement);
    /// Whether the last move ended on something that it can stand on.
    bool isGrounded() const { return grounded_; }
    /// How far the last move got, over the frame time. Exactly zero at rest.
    Vec3 velocity() const { return isRunning() ? velocity_ : Vec3(0); }

private:
    Vec3 velocity_;
    Vec3 lastCenter_;
    float fittedHeight_ = 0;
    bool grounded_ = false;
};

}  // namespace vant

#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace vant {

// Contacts are reported in the physics step, to the components of both colliders' objects and of their bodies'
// objects. Every enter is followed by one exit, also when a collider is switched off, changes layer or is destroyed.

/// Two solid colliders touching, as one of them sees it. One side is a body that moves freely, or else one is a
/// character controller and the other has a body.
struct Collision {
    Collider& other;
    Collider& own;
    Vec3 point;
    /// Away from the other collider.
    Vec3 normal;
    /// The other's velocity less our own, just before they met.
    Vec3 relativeVelocity;

    /// The object of the other collider's body, or the collider's own when it has none or is a character controller.
    Object& otherObject() const;
};

/// What a character controller has bumped into.
struct ControllerHit {
    Collider& other;
    Vec3 point;
    /// Away from the other collider.
    Vec3 normal;
    Vec3 moveDirection;
};

}  // namespace vant

#pragma once

#include <memory>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

struct BodyState;

constexpr Vec3 kGravity{0, -9.81f, 0};

/// Makes an object fall, bounce and be pushed, with the solid colliders on it and below it as its shape. Setting the
/// object's pose teleports it, and a moving parent carries it along.
class Body : public PlatformComponent {
public:
    float mass = 1;  ///< Kilograms.
    bool useGravity = true;
    /// The share of its speed that it loses in a second, for small values.
    float linearDamping = 0;
    float angularDamping = 0.05f;
    /// The world axes that it may not move along or turn about.
    glm::bvec3 lockedPosition{false};
    glm::bvec3 lockedRotation{false};
    /// Checks the whole way that it travels in a step, so that it cannot skip through a wall.
    bool continuousCollision = true;

    explicit Body(bool kinematic = false);
    ~Body() override;

    /// A kinematic body goes only where its object is put, has no velocity and ignores forces.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);
    /// Zeroes both velocities.
    void halt();
    void clearLocks() { lockedPosition = lockedRotation = glm::bvec3(false); }
    /// It has come to rest, and costs nothing until something disturbs it.
    bool isResting() const;
    Vec3 centerOfMass() const;

    // All in world space. A force or torque acts for one physics step.

    void addImpulse(Vec3 impulse);
    void addImpulseAt(Vec3 impulse, Vec3 point);
    void addSpinImpulse(Vec3 impulse);
    void addForce(Vec3 force);
    void addTorque(Vec3 torque);
    /// A force away from `origin` that fades to nothing at `radius` (0: it never fades). `lift` aims it as if the
    /// origin were that many metres lower. A blast at the body's very centre throws it up.
    void addExplosionForce(float force, Vec3 origin, float radius, float lift = 0);

private:
    friend class PhysicsSystem;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    /// Brings the simulated body up to date. False when it is not free to move.
    bool prepareForPush();

    std::unique_ptr<BodyState> state_;
    bool kinematic_;
};

}  // namespace vant

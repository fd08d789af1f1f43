/*
 * Passes velocities, impulses and forces on to the Bullet body held in `state_`, which is
 * registered with the physics system while the component is enabled. Pushes go through
 * prepareForPush(), which refreshes and wakes the simulated body, or refuses. Forces become
 * impulses over one step, so a lasting force has to be added again for each step.
 */
#include "platform/physics/body.h"

#include "platform/physics/internal/physics_system.h"
#include "platform/scene.h"

namespace vant {

Body::Body(bool kinematic) : state_(std::make_unique<BodyState>(*this)), kinematic_(kinematic) {}

Body::~Body() = default;

void Body::onEnable() { physicsSystem().add(*state_); }

void Body::onDisable() {
    physicsSystem().remove(*state_);
    halt();
}

void Body::onMoved() { state_->mayHaveChanged = true; }

void Body::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // Before the flag changes, since the velocity setters ignore a kinematic body.
    if (kinematic) halt();
    kinematic_ = kinematic;
    if (isRunning()) physicsSystem().refresh(*state_);
}

Vec3 Body::velocity() const { return fromBullet(state_->rigid.getLinearVelocity()); }

Vec3 Body::angularVelocity() const { return fromBullet(state_->rigid.getAngularVelocity()); }

void Body::setVelocity(Vec3 velocity) {
    if (kinematic_) return;
    state_->rigid.setLinearVelocity(toBullet(velocity));
    // Zero wakes nothing, so halt() leaves a resting body at rest.
    if (velocity != Vec3(0)) state_->rigid.activate(true);
}

void Body::setAngularVelocity(Vec3 velocity) {
    if (kinematic_) return;
    state_->rigid.setAngularVelocity(toBullet(velocity));
    if (velocity != Vec3(0)) state_->rigid.activate(true);
}

void Body::halt() {
    setVelocity({});
    setAngularVelocity({});
}

bool Body::isResting() const { return !state_->isSimulated || !state_->rigid.isActive(); }

Vec3 Body::centerOfMass() const {
    if (!state_->isSimulated) return object().position();
    physicsSystem().refresh(*state_);
    return fromBullet(state_->rigid.getCenterOfMassPosition());
}

bool Body::prepareForPush() {
    if (!state_->isSimulated) return false;
    physicsSystem().refresh(*state_);
    state_->rigid.activate(true);
    return true;
}

void Body::addImpulse(Vec3 impulse) {
    if (prepareForPush()) state_->rigid.applyCentralImpulse(toBullet(impulse));
}

void Body::addImpulseAt(Vec3 impulse, Vec3 point) {
    // Bullet wants the point as an offset from the centre of mass, in world axes.
    if (prepareForPush()) state_->rigid.applyImpulse(toBullet(impulse), toBullet(point - centerOfMass()));
}

void Body::addSpinImpulse(Vec3 impulse) {
    if (prepareForPush()) state_->rigid.applyTorqueImpulse(toBullet(impulse));
}

void Body::addForce(Vec3 force) { addImpulse(force * kPhysicsStepSeconds); }

void Body::addTorque(Vec3 torque) { addSpinImpulse(torque * kPhysicsStepSeconds); }

void Body::addExplosionForce(float force, Vec3 origin, float radius, float lift) {
    if (!prepareForPush()) return;
    // Measured to the nearest point of the bounds, not to the centre. With a radius of 4 and a gap
    // of 1, three quarters of the force acts.
    const float away = distance(origin, state_->bounds().closestPoint(origin));
    const float strength = radius > 0 ? force * clamp01(1 - away / radius) : force;
    const Vec3 direction = normalized(centerOfMass() - origin + kUp * lift);
    addForce((direction == Vec3(0) ? kUp : direction) * strength);
}

}  // namespace vant

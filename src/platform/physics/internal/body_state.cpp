/*
 * Joins a body's solid colliders into one compound shape around their common centre, and passes
 * the body's settings on to Bullet. hasStaleParts compares the parts of the last rebuild with
 * those of now, and rebuildShape replaces them. The rebuild also leaves a new inertiaPerKilogram,
 * which reaches the rigid body only through applySettings, so that has to follow. applySettings
 * and watchForRest together replace Bullet's test for sleep by speed with one by distance moved.
 */
#include "platform/physics/internal/states.h"
#include "platform/scene/object.h"

namespace vant {
namespace {

constexpr float kLeastMass = 1e-3f;
/// Small things turn as sluggishly as a cube of this size, or contacts would set them spinning wildly.
constexpr float kLeastInertiaSize = 0.12f;
constexpr float kLeastLimbInertiaSize = 0.45f;
constexpr float kLeastLimbDamping = 2;
/// A body rests after two seconds within this many metres and degrees of one pose.
constexpr float kRestingDrift = 0.015f;
constexpr float kRestingTurn = 8;

Vec3 sizeOf(const btCollisionShape& shape) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    return fromBullet(high - low);
}

// This is the volume of the box around the part, so a sphere weighs as much as the cube that
// encloses it.
float volumeOf(const BodyState::Part& part) {
    const Vec3 size = sizeOf(*part.shape);
    return size.x * size.y * size.z;
}

/// The middle of the part's box, which for a hull need not be its origin.
btVector3 middleOf(const BodyState::Part& part) {
    btVector3 low, high;
    part.shape->getAabb(part.inObject, low, high);
    return (low + high) / 2;
}

std::vector<BodyState::Part> currentParts(const BodyState& state) {
    const btTransform objectPose = toBullet(state.body.object().pose());
    std::vector<BodyState::Part> parts;
    for (ColliderState* collider : state.colliders) {
        if (!collider->isSolid() || collider->isController) continue;
        // The convex form is taken even for a triangle surface, which Bullet does not support on
        // moving bodies. Places are relative to the object, so moving the object with all its
        // colliders makes nothing stale.
        parts.push_back({collider, collider->id, collider->shape.convex, objectPose.inverseTimes(collider->transform)});
    }
    return parts;
}

// Gives 0 for a locked axis and 1 for a free one, ready to be used as a Bullet factor.
btVector3 freeAxes(glm::bvec3 locked) { return toBullet(Vec3(glm::not_(locked))); }

/// Bullet's damping is the share lost in a whole second.
float dampingShare(float rate) { return 1 - std::exp(-rate); }

}  // namespace

Bounds BodyState::bounds() const {
    if (parts.empty()) return Bounds::around(fromBullet(rigid.getCenterOfMassPosition()), Vec3(0));
    btVector3 low, high;
    rigid.getAabb(low, high);
    return {fromBullet(low), fromBullet(high)};
}

bool BodyState::hasStaleParts() const {
    return !std::ranges::equal(parts, currentParts(*this), [](const Part& a, const Part& b) {
        return a.id == b.id && a.shape == b.shape && isSamePlace(a.inObject, b.inObject);
    });
}

void BodyState::rebuildShape() {
    parts = currentParts(*this);
    float volume = 0;
    centerInObject.setZero();
    for (const Part& part : parts) {
        volume += volumeOf(part);
        // Middles are weighed by volume: volumes 1 and 3 with middles at x = 0 and x = 4 give 12 /
        // 4 = 3.
        centerInObject += middleOf(part) * volumeOf(part);
    }
    // Without any volume the centre stays at the object's origin instead of dividing by zero.
    if (volume > 0) centerInObject /= volume;

    shape = std::make_unique<btCompoundShape>(false);
    // Bullet takes the origin of a shape as its centre of mass, so every part is moved to be
    // relative to the centre found above.
    for (const Part& part : parts) shape->addChildShape(fromCenter() * part.inObject, part.shape.get());
    rigid.setCollisionShape(shape.get());

    for (Part& part : parts) {
        const Vec3 partSize = sizeOf(*part.shape);
        part.coreCenter = middleOf(part) - centerInObject;
        // A quarter of the shortest side: a part of 1 x 2 x 4 gets a core of radius 0.25.
        part.coreRadius = std::min({partSize.x, partSize.y, partSize.z}) / 4;
    }
    const Vec3 size = parts.empty() ? Vec3(1) : sizeOf(*shape);
    const Vec3 squared = size * size;
    // The inertia of a solid box per kilogram. A size of (2, 1, 1) gives 2/12 about x and 5/12
    // about y and z.
    inertiaPerKilogram = btVector3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 12;
}

void BodyState::applySettings() {
    const float leastSize = jointGroup ? kLeastLimbInertiaSize : kLeastInertiaSize;
    btVector3 inertia = inertiaPerKilogram;
    // A cube of side s has s * s / 6 per kilogram, so 0.12 sets a floor of 0.0024 and a limb's
    // 0.45 one of about 0.034.
    inertia.setMax(toBullet(Vec3(leastSize * leastSize / 6)));
    const float mass = std::max(body.mass, kLeastMass);
    const btVector3 gravity = toBullet(body.useGravity ? kGravity : Vec3(0));
    const btVector3 freeToMove = freeAxes(body.lockedPosition);
    const btVector3 freeToTurn = freeAxes(body.lockedRotation);
    // Compared before the setters below run, as afterwards the old values are gone.
    const bool isFreer = gravity != rigid.getGravity() || freeToMove != rigid.getLinearFactor() ||
                         freeToTurn != rigid.getAngularFactor();

    rigid.setMassProps(mass, inertia * mass);
    // setMassProps changes only the inertia in the body's own axes; this turns it into world axes.
    rigid.updateInertiaTensor();
    rigid.setGravity(gravity);
    rigid.setLinearFactor(freeToMove);
    rigid.setAngularFactor(freeToTurn);
    // The factors act on later pushes only, so speed already present along a locked axis has to be
    // removed here.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * freeToMove);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * freeToTurn);
    // A body in a joint group has a damping rate of at least 2, and so loses at least 1 - exp(-2),
    // about 86%, of its spin per second.
    rigid.setDamping(dampingShare(body.linearDamping),
                     dampingShare(std::max(body.angularDamping, jointGroup ? kLeastLimbDamping : 0)));
    // No speed exceeds these limits, so Bullet's timer for sleep keeps running until watchForRest
    // resets it.
    rigid.setSleepingThresholds(kInfinity, kInfinity);
    // A sleeping body would otherwise hang where it is after its gravity or locks change.
    if (isFreer) rigid.activate(true);
}

void BodyState::watchForRest() {
    // The comparison is with a fixed place, not with the previous step, so slow creeping adds up:
    // at 1 mm a step the timer starts again after about 15 steps.
    const Pose now = fromBullet(rigid.getWorldTransform()), then = fromBullet(restingPlace);
    if (distance(now.position, then.position) < kRestingDrift &&
        angleBetween(now.rotation, then.rotation) < kRestingTurn)
        return;
    restingPlace = rigid.getWorldTransform();
    rigid.activate(true);
}

}  // namespace vant

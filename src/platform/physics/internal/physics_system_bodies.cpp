#include <utility>

#include "platform/physics/internal/narrow_phase.h"
#include "platform/physics/internal/physics_system.h"
#include "platform/scene.h"

namespace vant {
namespace {

constexpr int kSubsteps = 2;
constexpr float kSubstepSeconds = kPhysicsStepSeconds / kSubsteps;
constexpr float kWakeMargin = 0.05f;
/// Room for a body to be knocked in a new direction within a step.
constexpr float kStandInMargin = 0.3f;
constexpr float kTouchGap = 0.003f;
/// The share of its spin that a body loses in a second while it touches something. Without it a ball rolls for ever.
constexpr float kRollingResistance = 4;
/// And this many radians a second besides, so that it does stop.
constexpr float kRollingFriction = 0.7f;
/// Something moved by its object faster than this has been teleported, and gives nothing a push.
constexpr float kFastestMover = 15;
/// Free bodies that close more slowly than this cannot skip through each other.
constexpr float kSkippingSpeed = 3;

// Kept as the user index of a Bullet object. It tells whether the user pointer leads to a
// BodyState or a ColliderState, so the two must be set together.
enum Role { kFreeBody, kStandIn };

ColliderState& colliderOf(const btCollisionObject& object, int partIndex) {
    if (object.getUserIndex() == kStandIn) return *static_cast<ColliderState*>(object.getUserPointer());
    const auto& parts = static_cast<BodyState*>(object.getUserPointer())->parts;
    // Bullet uses -1 where there is no child shape, and the clamp turns that into the first part.
    // There must be at least one part, which holds because refresh gives bodies without parts an
    // empty filter mask, so they get no contacts.
    return *parts[std::clamp(partIndex, 0, int(parts.size()) - 1)].collider;
}

Vec3 velocityAt(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody& rigid = *btRigidBody::upcast(&object);
    return fromBullet(rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition()));
}

int depthOf(const BodyState* body) {
    int depth = 0;
    for (Ref<Object> above = body->body.object().parent(); above; above = above->parent()) ++depth;
    return depth;
}

}  // namespace

void PhysicsSystem::add(BodyState& body) {
    searchBodiesBelow(body);
    jointsChanged_ = true;
    if (!body.body.isKinematic()) startSimulating(body);
}

void PhysicsSystem::remove(BodyState& body) {
    stopSimulating(body);
    unlinkJointsOf(body);
    // Each round has to take a collider off the list, or this would never end.
    while (!body.colliders.empty()) {
        ColliderState& collider = *body.colliders.back();
        leaveBody(collider);
        collider.awaitsBodySearch = true;
        noteChanged(collider);
    }
}

// Only queues the body. It enters Bullet's world at the next refresh, which mayHaveChanged makes
// do the full work.
void PhysicsSystem::startSimulating(BodyState& body) {
    unlinkJointsOf(body);
    body.isSimulated = body.mayHaveChanged = true;
    freeBodies_.push_back(&body);
}

void PhysicsSystem::stopSimulating(BodyState& body) {
    if (!std::exchange(body.isSimulated, false)) return;
    unlinkJointsOf(body);
    std::erase(freeBodies_, &body);
    body.piercedWalls.clear();
    if (!body.rigid.isInWorld()) return;
    dynamics_->removeRigidBody(&body.rigid);
    wakeBodiesIn(body.bounds());
    // simulate leaves collided_ alone while everything sleeps, so touches with this body would
    // linger. isCurrent comes first because the colliders may only be looked up while the touch is
    // current.
    std::erase_if(collided_, [&](const auto& entry) {
        const auto& [key, touch] = entry;
        return !isCurrent(key, touch) || stateOf(*touch.first).body == &body || stateOf(*touch.second).body == &body;
    });
    // A joint may still hang from it, and must find it immovable.
    body.rigid.setMassProps(0, {0, 0, 0});
    // setMassProps changes the local inertia only, while the solver reads the world one.
    body.rigid.updateInertiaTensor();
    // Both numbers are left over from the last solve. Outside the world nothing renews them, and a
    // joint would lead the solver to a stale island or solver body.
    body.rigid.setIslandTag(-1);
    body.rigid.setCompanionId(-1);
}

void PhysicsSystem::refresh(BodyState& body) {
    if (body.body.isKinematic()) return stopSimulating(body);
    if (!body.isSimulated) startSimulating(body);
    colliders();
    btRigidBody& rigid = body.rigid;
    if (std::exchange(body.mayHaveChanged, false)) {
        const btTransform objectPose = toBullet(body.body.object().pose());
        const bool needsShape = !rigid.isInWorld() || body.hasStaleParts();
        if (needsShape || !isSamePlace(objectPose, body.objectPose)) {
            // Has to happen before the body moves, while its bounds still show what may have been
            // resting on it.
            if (rigid.isInWorld()) wakeBodiesIn(body.bounds());
            if (needsShape) {
                dynamics_->removeRigidBody(&rigid);
                unlinkJointsOf(body);
                body.rebuildShape();
            }
            body.objectPose = objectPose;
            // fromCenter leads from the centre of mass to the object, so its inverse is needed
            // here. moveObjects applies it the other way round.
            rigid.setCenterOfMassTransform(objectPose * body.fromCenter().inverse());
            rigid.activate(true);
        }
    }
    body.applySettings();
    if (rigid.isInWorld()) return;
    rigid.setUserIndex(kFreeBody);
    rigid.setUserPointer(&body);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    dynamics_->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter,
                            body.parts.empty() ? 0 : btBroadphaseProxy::AllFilter);
}

void PhysicsSystem::wakeBodiesIn(const Bounds& region) {
    for (BodyState* body : freeBodies_) {
        btRigidBody& rigid = body->rigid;
        if (rigid.isActive() || !rigid.isInWorld()) continue;
        const btBroadphaseProxy& box = *rigid.getBroadphaseHandle();
        if (grown(region, kWakeMargin).overlaps({fromBullet(box.m_aabbMin), fromBullet(box.m_aabbMax)})) {
            rigid.activate(true);
        }
    }
}

void PhysicsSystem::simulate() {
    ++step_;
    colliders();
    for (BodyState* body : freeBodies_) refresh(*body);
    linkJoints();
    const std::vector<WheelPush> wheelPushes = driveWheels();
    if (std::ranges::none_of(freeBodies_, [](const BodyState* body) { return body->rigid.isActive(); })) return;

    gatherStandIns();
    // Replaced once a step rather than once a substep, so touches from both substeps add up.
    collidedBefore_ = std::exchange(collided_, {});
    std::vector<btTransform> former(freeBodies_.size());
    for (int substep = 0; substep < kSubsteps; ++substep) {
        // Bullet clears all forces at the end of stepSimulation, so each substep needs them again.
        for (const WheelPush& push : wheelPushes) push.car->applyForce(push.force, push.lever);
        for (size_t i = 0; i < freeBodies_.size(); ++i) former[i] = freeBodies_[i]->rigid.getWorldTransform();
        // With 0 as the most substeps, Bullet takes exactly one step of the length given instead
        // of saving up time.
        dynamics_->stepSimulation(kSubstepSeconds, 0);
        for (size_t i = 0; i < freeBodies_.size(); ++i) {
            BodyState& body = *freeBodies_[i];
            // Cleared before the check for sleep, so that no old touch slows the body after it
            // wakes.
            if (std::exchange(body.isTouching, false)) {
                const Vec3 spin = body.body.angularVelocity();
                // A spin of 2 is slowed at a rate of 4 * 2 + 0.7 = 8.7 radians per second, each
                // second.
                const float loss = (kRollingResistance * length(spin) + kRollingFriction) * kSubstepSeconds;
                body.rigid.setAngularVelocity(toBullet(moveTowards(spin, {}, loss)));
            }
            if (!body.rigid.isActive()) continue;
            body.watchForRest();
            if (!body.body.continuousCollision) continue;
            for (const BodyState::Part& part : body.parts) keepFromCrossingWalls(body, part, former[i]);
        }
    }
    moveObjects();
}

/// Bullet does this only for bodies of a single convex shape. A body that is held back keeps its velocity and is left a
/// little inside the wall, so that the next substep finds the contact.
void PhysicsSystem::keepFromCrossingWalls(BodyState& body, const BodyState::Part& part, const btTransform& former) {
    const auto currentCore = [&] { return body.rigid.getWorldTransform() * part.coreCenter; };
    // The end is read from the body as it is now, so a part handled later starts from any
    // hold-back by an earlier one.
    const Vec3 from = fromBullet(former * part.coreCenter), to = fromBullet(currentCore());
    const Ray way{from, normalized(to - from)};
    if (way.direction == Vec3(0)) return;
    const Bounds region = grown({glm::min(from, to), glm::max(from, to)}, part.coreRadius);
    std::vector<Piece> pieces;
    colliders_.forEachIn(region, [&](ColliderState& other) {
        if (!other.isSolid() || !mayTouch(*part.collider, other)) return;
        if (other.movesFreely() && distance(other.body->body.velocity(), body.body.velocity()) < kSkippingSpeed) return;
        collectPieces(other, region, pieces);
    });

    const btSphereShape core(part.coreRadius);
    float reach = distance(from, to);
    for (const Piece& piece : pieces) {
        const std::optional<SweepHit> hit = sweep(core, way, reach, 0, piece);
        // What is let go of inside the player must be able to fall out of him.
        if (!hit || (hit->distance == 0 && piece.owner->isController)) continue;
        // Later pieces are swept over the shortened way only, so the nearest hit wins whatever the
        // order. If a way of 10 is cut to 6 and then to 4, the body moves back by 4 and then by 2.
        reach = hit->distance;
        body.rigid.translate(toBullet(way.at(reach)) - currentCore());
    }
    // Sensing ends where the body was held back, so triggers behind the wall are not touched.
    if (reach > part.coreRadius) senseAlong(*part.collider, core, from, way.at(reach));
}

void PhysicsSystem::reviewContacts(btPersistentManifold& manifold) {
    const btCollisionObject &objectA = *manifold.getBody0(), &objectB = *manifold.getBody1();
    // Runs backwards because Bullet fills the place of a removed point with the last one, which
    // has been looked at already.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        ColliderState& a = colliderOf(objectA, point.m_index0);
        ColliderState& b = colliderOf(objectB, point.m_index1);
        if (!mayTouch(a, b)) {
            manifold.removeContactPoint(i);
            continue;
        }
        // Replaces Bullet's own combination, which multiplies: 0.4 and 0.8 give 0.6.
        point.m_combinedFriction = (a.collider.friction + b.collider.friction) / 2;
        point.m_combinedRestitution = (a.collider.bounciness + b.collider.bounciness) / 2;

        const btVector3& place = point.getPositionWorldOnB();
        const Vec3 normal = fromBullet(point.m_normalWorldOnB);
        // The normal points from B to A, so a positive product with B's velocity relative to A
        // means that they are closing in.
        const Vec3 approach = velocityAt(objectB, place) - velocityAt(objectA, place);
        const float nextGap = point.getDistance() - std::max(0.0f, dot(approach, normal)) * kSubstepSeconds;
        // A pair counts as touching if it will be within kTouchGap after this substep. One that
        // touched in the last step needs only a contact point, which stops touches from
        // flickering. Points skipped here still go to the solver.
        if (nextGap > kTouchGap && !collidedBefore_.contains(keyOf(a, b))) continue;
        addTouch(collided_, a, b, fromBullet(place), normal, approach);
        for (const ColliderState* side : {&a, &b}) {
            if (side->movesFreely()) side->body->isTouching = true;
        }
    }
}

std::vector<BodyState*> PhysicsSystem::freeBodiesParentsFirst() const {
    std::vector<BodyState*> bodies = freeBodies_;
    // A stable sort keeps bodies of equal depth in the order of freeBodies_, so the result does
    // not vary between runs.
    std::ranges::stable_sort(bodies, {}, depthOf);
    return bodies;
}

void PhysicsSystem::moveObjects() {
    for (BodyState* body : freeBodiesParentsFirst()) {
        // refresh cleared mayHaveChanged earlier in the step. If it is set again, even a sleeping
        // body gets its pose written back, since a parent moved in this loop may have dragged its
        // object along.
        if (!body->rigid.isActive() && !body->mayHaveChanged) continue;
        body->formerPose = fromBullet(body->objectPose);
        body->lastMovedStep = step_;
        Object& object = body->body.object();
        object.setPose(fromBullet(body->rigid.getWorldTransform() * body->fromCenter()));
        // Read back rather than copied from the rigid body, so that rounding in the object does
        // not look like a move from outside at the next refresh.
        body->objectPose = toBullet(object.pose());
    }
}

void PhysicsSystem::gatherStandIns() {
    for (const BodyState* body : freeBodies_) {
        const float reach = kStandInMargin + body->rigid.getLinearVelocity().length() * kPhysicsStepSeconds;
        colliders_.forEachIn(grown(body->bounds(), reach), [&](ColliderState& collider) {
            if (collider.isSolid() && !collider.movesFreely() && collider.lastNeededStep != step_) {
                updateStandIn(collider);
            }
        });
    }
    // Goes over a copy, because dropStandIn erases from standIns_.
    for (ColliderState* collider : std::vector(standIns_)) {
        if (collider->lastNeededStep != step_) dropStandIn(*collider);
    }
}

void PhysicsSystem::updateStandIn(ColliderState& collider) {
    // In step 42 this is true only if the collider was last needed in step 41. After a longer
    // break the way moved spans several steps and would give a false speed.
    const bool wasSeenLastStep = std::exchange(collider.lastNeededStep, step_) + 1 == step_;
    if (collider.standIn && collider.standInShape != collider.shape.exact) dropStandIn(collider);
    if (!collider.standIn) {
        // Holds on to the shape, because Bullet keeps a bare pointer to it even after the collider
        // has changed to another.
        collider.standInShape = collider.shape.exact;
        collider.standIn = std::make_unique<btRigidBody>(0, nullptr, collider.standInShape.get());
        collider.standIn->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        collider.standIn->setWorldTransform(collider.transform);
        collider.standIn->setUserIndex(kStandIn);
        collider.standIn->setUserPointer(&collider);
        dynamics_->addCollisionObject(collider.standIn.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::DefaultFilter);
        standIns_.push_back(&collider);
    }

    btRigidBody& standIn = *collider.standIn;
    const bool hasMoved = !(standIn.getWorldTransform() == collider.transform);
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    if (hasMoved && wasSeenLastStep && !collider.isController) {
        btTransformUtil::calculateVelocity(standIn.getWorldTransform(), collider.transform, kPhysicsStepSeconds,
                                           velocity, spin);
        // Spin counts as the speed at half the diagonal of the bounds. With a diagonal of 4, a
        // spin of 5 and a velocity of 6, that makes 16, which is a teleport.
        if (velocity.length() + spin.length() * length(collider.bounds.size()) / 2 > kFastestMover) {
            velocity = spin = btVector3(0, 0, 0);
        }
    }
    standIn.setWorldTransform(collider.transform);
    standIn.setLinearVelocity(velocity);
    standIn.setAngularVelocity(spin);
    standIn.forceActivationState(hasMoved ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void PhysicsSystem::dropStandIn(ColliderState& collider) {
    if (!collider.standIn) return;
    dynamics_->removeCollisionObject(collider.standIn.get());
    collider.standIn.reset();
    collider.standInShape.reset();
    std::erase(standIns_, &collider);
}

}  // namespace vant

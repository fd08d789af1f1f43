/*
 * Turns joints into Bullet constraints between the bodies of their objects, and takes them out
 * again. Adding, removing or unlinking a joint sets a flag, on which linkJoints() numbers the
 * bodies anew, so that those that hang together share a number, and makes the constraints that are
 * lacking. mayTouch() uses that number to let the limbs of one figure pass through each other.
 * Each call of linkJoints() also brings kinematic ends to where their objects are, and forgets a
 * limb's pierced walls once it is clear of them.
 */
#include <utility>

#include "platform/physics/internal/narrow_phase.h"
#include "platform/physics/internal/physics_system.h"
#include "platform/scene/object.h"

namespace vant {
namespace {

/// Beyond this the three angles of a joint can no longer be told apart.
constexpr float kWidestSwing = 80;
constexpr int kFirstAngularAxis = 3;

Ref<Body> running(const Ref<Body>& body) { return body && body->isRunning() ? body : nullptr; }

btTransform frameOn(const BodyState& body, const Pose& frame) {
    // Rigid bodies have no scale, so it goes into the position, which is then counted from the
    // centre of mass. A pivot at (0, 1, 0) on an object of scale 2 with its centre at (0, 0.5, 0)
    // ends up at (0, 1.5, 0).
    return body.fromCenter() * toBullet(Pose{frame.position * body.body.object().scale(), frame.rotation});
}

/// A kinematic body is not simulated, but a joint that hangs from it has to know where it is.
void followObject(BodyState& body) {
    if (body.isSimulated) return;
    body.rigid.setWorldTransform(toBullet(body.body.object().pose()) * body.fromCenter().inverse());
}

}  // namespace

void PhysicsSystem::add(Joint& joint) {
    joints_.push_back({&joint, nullptr});
    jointsChanged_ = true;
}

void PhysicsSystem::remove(Joint& joint) {
    // The joint must have gone through add(), because the entry found is used unchecked.
    const auto state = std::ranges::find(joints_, &joint, &JointState::joint);
    unlink(*state);
    joints_.erase(state);
    // linkJoints() numbers only bodies that have a joint, so it would leave the old number on this
    // one.
    if (const Ref<Body> body = joint.object().get<Body>()) body->state_->jointGroup = 0;
    jointsChanged_ = true;
}

void PhysicsSystem::unlink(JointState& state) {
    if (!state.constraint) return;
    // The world holds a bare pointer to the constraint, so it is taken out before it is destroyed.
    // Both bodies are woken while the constraint still leads to them, or a sleeping limb would go
    // on hanging from nothing.
    dynamics_->removeConstraint(state.constraint.get());
    state.constraint->getRigidBodyA().activate();
    state.constraint->getRigidBodyB().activate();
    state.constraint.reset();
}

void PhysicsSystem::unlinkJointsOf(const BodyState& body) {
    jointsChanged_ = true;
    for (JointState& state : joints_) {
        if (!state.constraint) continue;
        if (&state.constraint->getRigidBodyA() == &body.rigid || &state.constraint->getRigidBodyB() == &body.rigid) {
            unlink(state);
        }
    }
}

void PhysicsSystem::linkJoints() {
    const auto forEachJoint = [&](const auto& visit) {
        for (JointState& state : joints_) {
            const Ref<Body> own = running(state.joint->object().get<Body>());
            const Ref<Body> connected = running(state.joint->connectedBody);
            if (own && connected) visit(state, *own->state_, *connected->state_);
        }
    };
    if (std::exchange(jointsChanged_, false)) {
        int group = 0;
        forEachJoint([&](JointState&, BodyState& own, BodyState& connected) {
            // Say an arm hangs from a trunk and a hand from the arm. The first joint gives arm 1
            // and trunk 2, the second gives hand 3 and arm 4. Spreading then makes arm and trunk
            // 2, then hand and arm 2, and ends after a round without a difference.
            own.jointGroup = ++group;
            connected.jointGroup = ++group;
        });
        // Each joint passes the lower number on, until a whole ragdoll has one.
        for (bool spreading = true; std::exchange(spreading, false);) {
            forEachJoint([&](JointState&, BodyState& own, BodyState& connected) {
                spreading |= own.jointGroup != connected.jointGroup;
                own.jointGroup = connected.jointGroup = std::min(own.jointGroup, connected.jointGroup);
            });
        }
        forEachJoint([&](JointState& state, BodyState& own, BodyState& connected) {
            if (!state.constraint && (own.isSimulated || connected.isSimulated)) link(state, own, connected);
        });
    }
    for (JointState& state : joints_) {
        if (!state.constraint) continue;
        // Both bodies are reached without a check, so a constraint must not outlive either of
        // them.
        BodyState& own = *state.joint->object().get<Body>()->state_;
        BodyState& connected = *state.joint->connectedBody->state_;
        if (!own.piercedWalls.empty() && wallsThrough(*state.joint).empty()) own.piercedWalls.clear();
        // Two simulated bodies may fall asleep together. With a kinematic end both are kept awake,
        // since the simulation does not see that the object moves.
        if (own.isSimulated && connected.isSimulated) continue;
        for (BodyState* body : {&own, &connected}) {
            followObject(*body);
            body->rigid.activate();
        }
    }
}

/// The walls that stand between the joint's limb and the trunk. Left solid, they would hold the figure up by it.
std::vector<uint64_t> PhysicsSystem::wallsThrough(const Joint& joint) {
    // Also ends the walk if joints are connected in a ring.
    constexpr int kLongestChain = 8;
    // A normal with this y belongs to a surface 60 degrees from level. Flatter ones count as floor
    // or ceiling and stay solid.
    constexpr float kSteepestWallNormalY = 0.5f;
    const auto centerOf = [](const Object& limb) { return limb.get<Body>()->state_->bounds().center(); };
    std::vector<uint64_t> walls;
    const Joint* link = &joint;
    for (int i = 0; i < kLongestChain && link && link->connectedBody && link->object().get<Body>(); ++i) {
        const Object& inner = link->connectedBody->object();
        const Vec3 from = centerOf(inner), to = centerOf(link->object());
        const Ray bone{from, normalized(to - from)};
        const float reach = distance(from, to);
        colliders_.forEachAlong(bone, reach, [&](ColliderState& other) {
            if (other.body || !other.isSolid()) return;
            const std::optional<SurfaceHit> hit = intersect(bone, reach, other);
            if (hit && std::abs(hit->normal.y) < kSteepestWallNormalY) walls.push_back(other.id);
        });
        link = inner.get<Joint>().get();
    }
    return walls;
}

void PhysicsSystem::link(JointState& state, BodyState& own, BodyState& connected) {
    const Joint& joint = *state.joint;
    // Comes before the constraint is made, which takes its present angles and offsets from where
    // the two bodies are.
    followObject(own);
    followObject(connected);
    state.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        connected.rigid, own.rigid, frameOn(connected, joint.connectedFrame_), frameOn(own, joint.ownFrame_));
    btGeneric6DofSpring2Constraint& constraint = *state.constraint;
    const float swing = std::min(joint.swingAngle, kWidestSwing);
    // Bullet measures the angles the other way round.
    const Vec3 least = radians(Vec3(-joint.maxAngle, -swing, -swing));
    // The sign turns, so the ends change places: a knee with minAngle 0 and maxAngle 120 gets
    // limits from -120 to 0 degrees.
    const Vec3 most = radians(Vec3(-joint.minAngle, swing, swing));
    for (int axis = 0; axis < 3; ++axis) {
        // An animation may have left the limb beyond its limits, and snapping it back would fling the whole figure.
        const float angle = constraint.getAngle(axis);
        constraint.setLimit(kFirstAngularAxis + axis, std::min(least[axis], angle), std::max(most[axis], angle));
        const float offset = constraint.getRelativePivotPosition(axis);
        // Equal limits lock the axis. It is locked at the present offset, not at 0, so pivots that
        // have drifted apart are not pulled together with a jerk.
        constraint.setLimit(axis, offset, offset);
    }
    if (own.isSimulated) own.piercedWalls = wallsThrough(joint);
    dynamics_->addConstraint(&constraint);
    own.rigid.activate();
    connected.rigid.activate();
}

}  // namespace vant

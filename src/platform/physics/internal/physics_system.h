#pragma once

#include <array>
#include <optional>

#include "platform/physics/internal/collider_tree.h"
#include "platform/physics/internal/contact_book.h"
#include "platform/physics/internal/dynamics_world.h"
#include "platform/physics/joint.h"
#include "platform/physics/wheel.h"
#include "platform/world.h"

namespace vant {

/// Keeps track of all colliders and moves the bodies. Only what has changed is looked at, and Bullet's world holds just
/// the free bodies and what is near them, so the size of a level costs nothing in a step.
class PhysicsSystem : public System {
public:
    /// The gap that a character controller keeps from everything.
    static constexpr float kControllerSkin = 0.01f;

    PhysicsSystem();
    void run(Phase phase) override;

    static ColliderState& stateOf(const Collider& collider) { return *collider.state_; }

    // Colliders.

    void add(ColliderState& collider);
    void remove(ColliderState& collider);
    void noteChanged(ColliderState& collider);
    void endContacts(const ColliderState& collider) { contacts_.closeAll(collider); }
    /// All colliders, as they are at this moment.
    const ColliderTree& colliders();
    /// Works out the collider's shape, place and bounds.
    static void measure(ColliderState& collider);

    /// Makes the triggers on the way count as touched in the next report, so that a fast mover cannot skip one.
    void senseAlong(ColliderState& mover, const btConvexShape& shape, Vec3 from, Vec3 to);
    void setLayersTouch(int first, int second, bool touch);
    bool doLayersTouch(int first, int second) const { return touchedLayers_.at(first).has(second); }

    // Bodies.

    void add(BodyState& body);
    void remove(BodyState& body);
    /// Starts or ends its simulation, and catches up with its object's pose and its colliders.
    void refresh(BodyState& body);
    /// The free bodies, each after those above it, because moving one drags along the objects of the bodies below it.
    std::vector<BodyState*> freeBodiesParentsFirst() const;
    /// Empty unless the last step moved the body and nothing else has since.
    std::optional<Pose> poseBetweenSteps(const BodyState& body) const;
    static BodyState& stateOf(const Body& body) { return *body.state_; }

    void add(Joint& joint);
    void remove(Joint& joint);
    void add(Wheel& wheel) { wheels_.push_back(&wheel); }
    void remove(Wheel& wheel) { std::erase(wheels_, &wheel); }

private:
    struct JointState {
        Joint* joint;
        std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    };

    struct WheelPush {
        btRigidBody* car;
        btVector3 force;
        btVector3 lever;  ///< From the centre of mass.
    };

    void update(ColliderState& collider);
    void findBody(ColliderState& collider);
    void leaveBody(ColliderState& collider);
    void searchBodiesBelow(const BodyState& body);
    bool mayTouch(const ColliderState& a, const ColliderState& b) const;
    void sense();
    void sensePair(ColliderState& a, ColliderState& b);

    void startSimulating(BodyState& body);
    void stopSimulating(BodyState& body);
    void wakeBodiesIn(const Bounds& region);
    void simulate();
    void keepFromCrossingWalls(BodyState& body, const BodyState::Part& part, const btTransform& former);
    void reviewContacts(btPersistentManifold& manifold);
    void moveObjects();

    void gatherStandIns();
    void updateStandIn(ColliderState& collider);
    void dropStandIn(ColliderState& collider);

    void linkJoints();
    void link(JointState& state, BodyState& own, BodyState& connected);
    void unlink(JointState& state);
    void unlinkJointsOf(const BodyState& body);
    std::vector<uint64_t> wallsThrough(const Joint& joint);
    std::vector<WheelPush> driveWheels();
    std::optional<WheelPush> drive(Wheel& wheel, BodyState& car, float carriedMass);

    ColliderTree colliders_;
    /// The triggers and character controllers once more: all that a moving solid has to be tested against.
    ColliderTree sensors_;
    Refs<Collider> awaitingUpdate_;
    Refs<Collider> awaitingSensing_;
    uint64_t lastColliderId_ = 0;
    std::array<LayerMask, LayerMask::kLayerCount> touchedLayers_;

    DynamicsWorld dynamics_;
    std::vector<BodyState*> freeBodies_;
    std::vector<ColliderState*> standIns_;
    std::vector<JointState> joints_;
    std::vector<Wheel*> wheels_;
    uint64_t step_ = 0;
    bool jointsChanged_ = false;

    Touches sensed_;
    Touches crossed_;
    Touches collided_;
    Touches collidedBefore_;
    ContactBook contacts_;
};

inline PhysicsSystem& physicsSystem() { return world().system<PhysicsSystem>(); }

}  // namespace vant

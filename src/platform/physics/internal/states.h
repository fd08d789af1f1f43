#pragma once

// What the simulation keeps about each collider and body.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/bullet_math.h"

namespace vant {

struct ColliderShape {
    std::shared_ptr<btCollisionShape> exact;
    /// The same shape if that is convex, else its hull.
    std::shared_ptr<btConvexShape> convex;
};

struct ColliderState {
    explicit ColliderState(Collider& owner) : collider(owner) {}

    Collider& collider;
    /// New each time it is enabled, and 0 while it is not. Everything that needs an order takes it from this.
    uint64_t id = 0;
    ColliderShape shape;
    Vec3 shapeScale;
    btTransform transform = btTransform::getIdentity();
    Bounds bounds;
    int layer = 0;
    BodyState* body = nullptr;
    bool isController = false;

    btDbvtNode* leaf = nullptr;
    btDbvtNode* sensorLeaf = nullptr;
    /// Stands in for it in the simulation while a free body is near.
    std::unique_ptr<btRigidBody> standIn;
    std::shared_ptr<btCollisionShape> standInShape;
    uint64_t lastNeededStep = 0;
    int openContacts = 0;

    bool awaitsUpdate = false;
    bool awaitsBodySearch = false;
    bool awaitsSensing = false;

    bool isSolid() const { return !collider.isTrigger(); }
    /// It is part of the shape of a body that the simulation moves.
    bool movesFreely() const;
};

struct BodyState {
    /// A solid collider as it was when the body's shape was put together.
    struct Part {
        ColliderState* collider;
        uint64_t id;
        std::shared_ptr<btConvexShape> shape;
        btTransform inObject;
        /// A ball well inside it, which is kept from crossing walls. Measured from the centre of mass.
        btVector3 coreCenter{0, 0, 0};
        float coreRadius = 0;
    };

    explicit BodyState(Body& owner) : body(owner) {}

    Body& body;
    std::vector<ColliderState*> colliders;
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> shape = std::make_unique<btCompoundShape>(false);
    /// Its origin is the centre of mass.
    btRigidBody rigid{0, nullptr, shape.get()};
    btVector3 centerInObject{0, 0, 0};
    btVector3 inertiaPerKilogram{1, 1, 1};

    /// Where its object was last seen or put.
    btTransform objectPose = btTransform::getIdentity();
    /// Where its object was before the last step that moved it, and that step's number.
    Pose formerPose;
    uint64_t lastMovedStep = 0;
    /// The same number for all the bodies of one ragdoll; 0 without joints.
    int jointGroup = 0;
    /// The walls, by id, that a limb was already stuck through when it went limp. They let it come back.
    std::vector<uint64_t> piercedWalls;
    uint64_t lastDrivenStep = 0;
    /// Where it was when it last got anywhere.
    btTransform restingPlace = btTransform::getIdentity();

    bool isSimulated = false;
    bool mayHaveChanged = true;
    bool isTouching = false;

    btTransform fromCenter() const { return btTransform(btMatrix3x3::getIdentity(), -centerInObject); }
    Bounds bounds() const;
    void rebuildShape();
    bool hasStaleParts() const;
    /// Passes the component's plain fields on to the simulated body.
    void applySettings();
    /// Puts off its rest if it has got anywhere. Its speed is no guide, because a pile may tremble for ever.
    void watchForRest();
};

inline bool ColliderState::movesFreely() const {
    return body && !body->body.isKinematic() && isSolid() && !isController;
}

}  // namespace vant

#pragma once

#include <functional>

#include "platform/physics/internal/states.h"

namespace vant {

/// Bullet's world and what it is made of, set up so that runs repeat exactly.
class DynamicsWorld {
public:
    /// `reviewContacts` gets each pair's contact points before they are solved, and may change or remove them.
    explicit DynamicsWorld(std::function<void(btPersistentManifold&)> reviewContacts);

    btDiscreteDynamicsWorld* operator->() { return &world_; }

private:
    /// Leaves out the stock broadphase's rebalancing, which goes by addresses and so changes the order of pairs.
    struct Broadphase : btDbvtBroadphase {
        void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    };

    struct World : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void performDiscreteCollisionDetection() override;
        /// The velocities of kinematic things are set from outside, where a teleport can be told from a move.
        void saveKinematicState(btScalar) override {}

        std::function<void(btPersistentManifold&)> reviewContacts;
    };

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    Broadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    World world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace vant

#include "platform/physics/internal/dynamics_world.h"

namespace vant {
namespace {

constexpr int kSolverIterations = 16;
/// Deeper overlaps than this are undone without giving the bodies any speed.
constexpr float kSpringyDepth = 0.002f;

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

DynamicsWorld::DynamicsWorld(std::function<void(btPersistentManifold&)> reviewContacts) : configuration_(smallPools()) {
    world_.reviewContacts = std::move(reviewContacts);
    // Otherwise the contacts of small things are forgotten as soon as they are a hair apart.
    dispatcher_.setDispatcherFlags(dispatcher_.getDispatcherFlags() &
                                   ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = world_.getSolverInfo();
    solver.m_numIterations = kSolverIterations;
    solver.m_splitImpulsePenetrationThreshold = -kSpringyDepth;
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void DynamicsWorld::Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // New pairs are added as soon as a box moves, so all that is left is to drop those that have parted.
    struct Parted : btOverlapCallback {
        bool processOverlap(btBroadphasePair& pair) override {
            return !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                              static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
        }
    } parted;
    m_paircache->processAllOverlappingPairs(&parted, dispatcher);
}

void DynamicsWorld::World::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
        reviewContacts(*m_dispatcher1->getManifoldByIndexInternal(i));
    }
}

}  // namespace vant

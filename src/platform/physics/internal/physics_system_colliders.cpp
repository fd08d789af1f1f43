/*
 * Keeps two trees of collider bounds up to date, one of the colliders that are in use and one of
 * the triggers and controllers among them, and finds from these the touches that the simulation
 * does not yield. A change only queues a collider. The queue is worked off when colliders() is
 * next called, which finds its body, measures it, places it in the trees and queues it again for
 * sensing. sense() then drops the stored touches of changed colliders and tests those colliders
 * anew. The physics phase simulates first, then senses, and reports both kinds of touch together.
 */
#include <utility>

#include "platform/physics/internal/narrow_phase.h"
#include "platform/physics/internal/physics_system.h"
#include "platform/scene/object.h"

namespace vant {
namespace {

constexpr float kScaleTolerance = 1e-4f;
/// A character controller touches what is this near, since it never gets nearer than its skin.
constexpr float kControllerReach = 2 * PhysicsSystem::kControllerSkin;

// A controller counts even when it is solid, because its touches with bodies are found by sense()
// as well.
bool isSensor(const ColliderState& collider) { return !collider.isSolid() || collider.isController; }

/// A ragdoll's limbs begin inside the collider of the character that they belong to, and at times inside a wall.
bool letsLimbThrough(const ColliderState& other, const ColliderState& limb) {
    // Group 0 means that no joint holds the body, so a loose body still collides with solid
    // objects above it.
    if (!limb.body || limb.body->jointGroup == 0) return false;
    return std::ranges::count(limb.body->piercedWalls, other.id) > 0 ||
           limb.collider.object().isWithin(other.collider.object());
}

}  // namespace

PhysicsSystem::PhysicsSystem() : dynamics_([this](btPersistentManifold& manifold) { reviewContacts(manifold); }) {
    touchedLayers_.fill(LayerMask::all());
}

void PhysicsSystem::run(Phase phase) {
    if (phase != Phase::Physics) return;
    simulate();
    sense();
    // Both sets are copied because sensed_ has to last: the next sense() renews only the pairs
    // that changed. crossed_ holds the finds of a single step and is emptied as it is handed over.
    Touches touches = collided_;
    touches.insert(sensed_.begin(), sensed_.end());
    touches.merge(std::exchange(crossed_, {}));
    contacts_.report(touches);
}

void PhysicsSystem::add(ColliderState& collider) {
    collider.id = ++lastColliderId_;
    collider.awaitsBodySearch = true;
    noteChanged(collider);
}

void PhysicsSystem::remove(ColliderState& collider) {
    // Bodies asleep on a solid collider would stay hanging in the air once it is gone. Without a
    // leaf it is not in the tree, and there is no place to wake.
    if (collider.leaf && collider.isSolid()) wakeBodiesIn(collider.bounds);
    // An id of 0 makes update() and sense() pass over entries that still wait in their queues.
    collider.id = 0;
    colliders_.remove(collider.leaf);
    sensors_.remove(collider.sensorLeaf);
    dropStandIn(collider);
    leaveBody(collider);
}

void PhysicsSystem::noteChanged(ColliderState& collider) {
    // The flag keeps a collider from being queued twice, however often it changes before the next
    // update.
    if (!std::exchange(collider.awaitsUpdate, true)) awaitingUpdate_.push_back(collider.collider);
}

const ColliderTree& PhysicsSystem::colliders() {
    if (awaitingUpdate_.empty()) return colliders_;
    for (const Ref<Collider>& collider : awaitingUpdate_) {
        if (collider) update(stateOf(*collider));
    }
    awaitingUpdate_.clear();
    colliders_.rebalanceIfGrown();
    sensors_.rebalanceIfGrown();
    return colliders_;
}

// The scale is built into the shape, and the transform holds only position and rotation, so a mere
// move keeps the shape. It is made again when the scale strays beyond the tolerance: at (2, 2, 2),
// which is 3.46 long, by more than about 0.00035.
void PhysicsSystem::measure(ColliderState& state) {
    const Collider& collider = state.collider;
    const Object& object = collider.object();
    const Vec3 scale = object.scale();
    if (!state.shape.exact || distance(scale, state.shapeScale) > kScaleTolerance * length(scale)) {
        state.shape = collider.makeShape(scale);
        state.shapeScale = scale;
    }
    state.transform = toBullet(Pose{object.pointToWorld(collider.center()), object.rotation()});
    btVector3 low, high;
    state.shape.exact->getAabb(state.transform, low, high);
    state.bounds = {fromBullet(low), fromBullet(high)};
}

void PhysicsSystem::update(ColliderState& collider) {
    // Cleared even for a collider that was removed in the meantime, or a later add() could not
    // queue it again.
    collider.awaitsUpdate = false;
    if (collider.id == 0) return;
    const bool changesRole = collider.awaitsBodySearch;
    if (changesRole) findBody(collider);
    // This uses the old bounds and so comes before measure(): what rests on the collider has to
    // notice that it leaves. The call further down wakes those at the new place.
    if (collider.standIn) wakeBodiesIn(collider.bounds);

    measure(collider);
    collider.layer = collider.collider.object().layer();
    colliders_.place(collider, collider.leaf);
    isSensor(collider) ? sensors_.place(collider, collider.sensorLeaf) : sensors_.remove(collider.sensorLeaf);

    if (changesRole || (collider.isSolid() && !collider.movesFreely())) wakeBodiesIn(collider.bounds);
    if (collider.body) collider.body->mayHaveChanged = true;
    if (!std::exchange(collider.awaitsSensing, true)) awaitingSensing_.push_back(collider.collider);
}

void PhysicsSystem::findBody(ColliderState& collider) {
    collider.awaitsBodySearch = false;
    const Ref<Body> body = collider.collider.body();
    if ((body ? body->state_.get() : nullptr) == collider.body) return;
    // The old body is left before the new one is joined, so a collider is in the list of one body
    // at most.
    leaveBody(collider);
    if (!body) return;
    collider.body = body->state_.get();
    collider.body->colliders.push_back(&collider);
}

void PhysicsSystem::leaveBody(ColliderState& collider) {
    if (!collider.body) return;
    std::erase(collider.body->colliders, &collider);
    collider.body->mayHaveChanged = true;
    collider.body = nullptr;
}

void PhysicsSystem::searchBodiesBelow(const BodyState& body) {
    for (const Ref<Collider>& collider : body.body.object().getAllInChildren<Collider>()) {
        stateOf(*collider).awaitsBodySearch = true;
        noteChanged(stateOf(*collider));
    }
}

void PhysicsSystem::setLayersTouch(int first, int second, bool touch) {
    if (doLayersTouch(first, second) == touch) return;
    // Both directions are set, so that the order of the two layers does not matter to
    // doLayersTouch().
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& mask = touchedLayers_.at(layer);
        mask = touch ? mask | LayerMask::of({other}) : mask & LayerMask::allBut({other});
    }
    colliders_.forEachIn({Vec3(-kInfinity), Vec3(kInfinity)}, [&](ColliderState& collider) {
        if (collider.layer != first) return;
        // Asking for a body search makes update() wake the bodies nearby even if this collider
        // moves freely. One side of each pair is enough, since sense() tests a pair again when
        // either has changed.
        collider.awaitsBodySearch = true;
        noteChanged(collider);
    });
}

bool PhysicsSystem::mayTouch(const ColliderState& a, const ColliderState& b) const {
    if (&a == &b || !doLayersTouch(a.layer, b.layer)) return false;
    if (letsLimbThrough(a, b) || letsLimbThrough(b, a)) return false;
    if (!a.body || !b.body) return true;
    // Bodies without joints all have the number 0, which must not make them one ragdoll.
    const bool areOneRagdoll = a.body->jointGroup != 0 && a.body->jointGroup == b.body->jointGroup;
    return a.body != b.body && !areOneRagdoll;
}

void PhysicsSystem::sense() {
    colliders();
    std::erase_if(sensed_, [](const auto& entry) {
        const auto& [key, touch] = entry;
        return !isCurrent(key, touch) || stateOf(*touch.first).awaitsSensing || stateOf(*touch.second).awaitsSensing;
    });
    for (const Ref<Collider>& collider : awaitingSensing_) {
        if (!collider) continue;
        ColliderState& changed = stateOf(*collider);
        // Cleared before the walk, so that a partner whose turn comes later finds this one settled
        // and tests the pair. The walk also meets the collider itself, which mayTouch() turns
        // away.
        changed.awaitsSensing = false;
        if (changed.id == 0) continue;
        // A plain solid is tested against sensors only, because collisions between solids are left
        // to the simulation.
        const ColliderTree& candidates = isSensor(changed) ? colliders_ : sensors_;
        candidates.forEachIn(grown(changed.bounds, kControllerReach), [&](ColliderState& other) {
            // When both have changed, the pair is left to the later one.
            if (!other.awaitsSensing) sensePair(changed, other);
        });
    }
    awaitingSensing_.clear();
}

void PhysicsSystem::senseAlong(ColliderState& mover, const btConvexShape& shape, Vec3 from, Vec3 to) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    // Encloses the whole way of the unrotated shape. A ball of radius 1 that goes from x = 5 to x
    // = 2 covers x from 1 to 6.
    const Bounds region{glm::min(from, to) + fromBullet(low), glm::max(from, to) + fromBullet(high)};
    std::vector<Piece> pieces;
    sensors_.forEachIn(region, [&](ColliderState& zone) {
        if (!zone.isSolid() && mayTouch(mover, zone)) collectPieces(zone, region, pieces);
    });

    const Ray way{from, normalized(to - from)};
    for (const Piece& piece : pieces) {
        const std::optional<SweepHit> hit = sweep(shape, way, distance(from, to), 0, piece);
        if (hit) addTouch(crossed_, mover, *piece.owner, hit->contact.point, hit->contact.normal, {});
    }
}

void PhysicsSystem::sensePair(ColliderState& a, ColliderState& b) {
    const bool isTrigger = !a.isSolid() || !b.isSolid();
    // A trigger notices only pairs with a body or controller in them, so scenery that stands in a
    // zone stays silent. Two solids count only as a controller against a body.
    const bool isNoticed = isTrigger ? a.body || b.body || a.isController || b.isController
                                     : (a.isController && b.body) || (b.isController && a.body);
    if (!isNoticed || !mayTouch(a, b)) return;

    // The smaller one is taken whole, and the larger one in pieces.
    const bool aIsSmaller = length(a.bounds.size()) < length(b.bounds.size());
    ColliderState& whole = aIsSmaller ? a : b;
    ColliderState& other = aIsSmaller ? b : a;
    if (isTrigger) {
        if (overlaps(*whole.shape.convex, whole.transform, other)) addTouch(sensed_, whole, other, {}, {}, {});
        return;
    }
    const Separation apart = separation(*whole.shape.convex, whole.transform, other, kControllerReach);
    if (apart.gap > kControllerReach) return;
    const auto velocityOf = [](const ColliderState& side) { return side.body ? side.body->body.velocity() : Vec3(0); };
    addTouch(sensed_, whole, other, apart.point, apart.normal, velocityOf(other) - velocityOf(whole));
}

}  // namespace vant

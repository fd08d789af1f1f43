/*
 * Moves flat bodies against solid rectangles and tells objects when a trigger among their
 * rectangles begins or ceases to overlap another. Enabled rectangles are in one list, which both
 * tasks share. In the physics phase the overlapping pairs are compared with those still open from
 * before, and only the differences are announced.
 */
#include "platform/physics/physics_2d.h"

#include "platform/physics/queries.h"
#include "platform/scene.h"
#include "platform/world.h"

namespace vant {
namespace {

bool mayTouch(const Collider2D& a, const Collider2D& b) {
    // Two rectangles without any body compare as equal here, so fixed scenery does not touch
    // itself.
    return a.object().getInParents<Body2D>() != b.object().getInParents<Body2D>() &&
           doLayersTouch(a.object().layer(), b.object().layer());
}

/// Knows the enabled rectangles and tells them when they meet and part. There are few, so every pair is tested.
class Physics2D : public System {
public:
    std::vector<Collider2D*> colliders;

    void run(Phase phase) override {
        if (phase != Phase::Physics) return;
        const std::vector<Pair> now = overlaps();
        // Walks a copy, because close() erases from open_ and the hooks it calls may change it
        // too.
        for (const Pair& pair : std::vector(open_)) {
            if (std::ranges::count(now, pair) == 0) close(pair);
        }
        for (const Pair& pair : now) {
            // A hook called earlier in this loop may have stopped one of the two since the pairs
            // were gathered.
            if (std::ranges::count(open_, pair) > 0 || !pair.first->isRunning() || !pair.second->isRunning()) continue;
            // Entered before the hooks run, so that closeAll() finds the pair if one of them
            // destroys a collider.
            open_.push_back(pair);
            announce(pair, &Component::onTriggerEnter2D);
        }
    }

    void closeAll(const Ref<Collider2D>& collider) {
        for (const Pair& pair : std::vector(open_)) {
            if (pair.first == collider || pair.second == collider) close(pair);
        }
    }

private:
    using Pair = std::pair<Ref<Collider2D>, Ref<Collider2D>>;

    std::vector<Pair> overlaps() const {
        std::vector<Pair> pairs;
        for (size_t i = 0; i < colliders.size(); ++i) {
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                Collider2D &a = *colliders[i], &b = *colliders[j];
                if (!a.isTrigger && !b.isTrigger) continue;
                if (a.rect().overlaps(b.rect()) && mayTouch(a, b)) pairs.emplace_back(a, b);
            }
        }
        return pairs;
    }

    void close(const Pair& pair) {
        // Erased first, so a hook that leads back here finds the pair closed. The pair passed in
        // must not itself lie in open_.
        std::erase(open_, pair);
        announce(pair, &Component::onTriggerExit2D);
    }

    static void announce(const Pair& pair, void (Component::*hook)(Collider2D&)) {
        pair.first->object().broadcast([&](Component& component) { (component.*hook)(*pair.second); });
        pair.second->object().broadcast([&](Component& component) { (component.*hook)(*pair.first); });
    }

    std::vector<Pair> open_;
};

Physics2D& physics2D() { return world().system<Physics2D>(); }

/// How much of a move along one axis is left before `mover` runs into `wall`.
float stopShortOf(const Rect& wall, const Rect& mover, int axis, float move) {
    const int across = 1 - axis;
    // Edges that just meet do not block, which lets a body slide along a wall.
    if (mover.max()[across] <= wall.origin[across] || mover.origin[across] >= wall.max()[across]) return move;
    if (wall.center()[axis] > mover.center()[axis]) {
        // With 0.3 left to the wall, a move of 0.5 becomes 0.3. If the two already overlap, the
        // way on is 0, but a move away stays free.
        return std::min(move, std::max(0.0f, wall.origin[axis] - mover.max()[axis]));
    }
    return std::max(move, std::min(0.0f, wall.max()[axis] - mover.origin[axis]));
}

}  // namespace

void Body2D::onPhysicsStep() {
    // The first axis is moved before the second is tested, so a body that is stopped on one still
    // slides along the other.
    for (int axis = 0; axis < 2; ++axis) {
        if (velocity[axis] == 0) continue;
        Vec3 move;
        move[axis] = velocity[axis] * kPhysicsStepSeconds;
        for (const Ref<Collider2D>& own : object().getAllInChildren<Collider2D>()) {
            if (own->isTrigger || !own->isRunning()) continue;
            for (const Collider2D* wall : physics2D().colliders) {
                if (wall->isTrigger || !mayTouch(*own, *wall)) continue;
                move[axis] = stopShortOf(wall->rect(), own->rect(), axis, move[axis]);
            }
        }
        object().translate(move);
    }
}

Rect Collider2D::rect() const {
    // A mirrored object has a negative scale, which must not give a negative size.
    const Vec2 worldSize = glm::abs(size * Vec2(object().scale()));
    return {Vec2(object().pointToWorld(Vec3(center, 0))) - worldSize / 2.0f, worldSize};
}

void Collider2D::onEnable() { physics2D().colliders.push_back(this); }

void Collider2D::onDisable() { std::erase(physics2D().colliders, this); }

// A disabled rectangle is merely absent from the next overlaps(), which closes its pairs. A
// destroyed one closes them at once, while it can still be handed to the hooks.
void Collider2D::onDestroy() { physics2D().closeAll(this); }

}  // namespace vant

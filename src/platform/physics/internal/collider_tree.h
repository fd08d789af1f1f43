#pragma once

#include "platform/physics/internal/states.h"

namespace vant {

/// Finds colliders by where they are.
class ColliderTree {
public:
    /// Adds the collider or follows its bounds. `leaf` is its place in this tree.
    void place(ColliderState& collider, btDbvtNode*& leaf);
    void remove(btDbvtNode*& leaf);
    /// Builds the tree afresh once it has grown by half, since adding one box at a time leaves it badly shaped.
    void rebalanceIfGrown();
    void rebalance();

    /// How many boxes a search of `region` tests: a measure of how well the tree is shaped.
    int boxesTestedBy(const Bounds& region) const;

    template <class Visit>
    void forEachIn(const Bounds& region, Visit&& visit) const {
        const btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(region.min), toBullet(region.max));
        descend(
            tree_.m_root, [&](const btDbvtVolume& node) { return Intersect(node, volume); },
            [&](ColliderState& collider) {
                if (collider.bounds.overlaps(region)) visit(collider);
            });
    }

    /// `visit` may shorten `reach`, which prunes the rest of the search.
    template <class Visit>
    void forEachAlong(const Ray& ray, const float& reach, Visit&& visit) const {
        // A huge slope in place of an infinite one keeps 0 x infinity out of the test.
        const Vec3 slope = glm::clamp(1.0f / ray.direction, -1e20f, 1e20f);
        const auto isCrossed = [&](const btDbvtVolume& node) {
            const Vec3 a = (fromBullet(node.Mins()) - ray.origin) * slope;
            const Vec3 b = (fromBullet(node.Maxs()) - ray.origin) * slope;
            const Vec3 in = glm::min(a, b), out = glm::max(a, b);
            return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, reach});
        };
        descend(tree_.m_root, isCrossed, visit);
    }

private:
    template <class Test, class Visit>
    static void descend(const btDbvtNode* node, const Test& matters, const Visit& visit) {
        if (!node || !matters(node->volume)) return;
        if (node->isleaf()) return visit(*static_cast<ColliderState*>(node->data));
        for (const btDbvtNode* child : node->childs) descend(child, matters, visit);
    }

    btDbvt tree_;
    int addedSinceBalanced_ = 0;
};

}  // namespace vant

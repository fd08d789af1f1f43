#include "platform/physics/internal/collider_tree.h"

namespace vant {
namespace {

constexpr float kRoundingMargin = 1e-3f;
/// A collider that has moved once gets this much room to move again before the tree has to change.
constexpr float kMoverMargin = 0.2f;
constexpr int kFewestWorthBalancing = 64;

}  // namespace

void ColliderTree::place(ColliderState& collider, btDbvtNode*& leaf) {
    const Bounds bounds = grown(collider.bounds, kRoundingMargin);
    btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
    if (leaf) {
        tree_.update(leaf, volume, kMoverMargin);
    } else {
        leaf = tree_.insert(volume, &collider);
        ++addedSinceBalanced_;
    }
}

void ColliderTree::remove(btDbvtNode*& leaf) {
    if (leaf) tree_.remove(leaf);
    leaf = nullptr;
}

void ColliderTree::rebalanceIfGrown() {
    if (addedSinceBalanced_ < std::max(kFewestWorthBalancing, tree_.m_leaves / 2)) return;
    // Bullet's incremental balancing is of no use here: it orders nodes by address, so runs would not repeat.
    constexpr int kBottomUpLeaves = 8;
    tree_.optimizeTopDown(kBottomUpLeaves);
    addedSinceBalanced_ = 0;
}

}  // namespace vant

#include "platform/physics/internal/collider_tree.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace vant {
namespace {

constexpr float kRoundingMargin = 1e-3f;
/// A collider that has moved once gets this much room to move again before the tree has to change.
constexpr float kMoverMargin = 0.2f;
constexpr int kFewestWorthBalancing = 64;

/// Each branch is split where the boxes on either side, weighed by their surface and how many they hold, are
/// cheapest to search. The centres are sorted into this many slices along each axis to find that place.
constexpr int kSlices = 16;
/// Deeper than this, branches are split in half by count, which bounds the depth whatever the spread of boxes.
constexpr int kDeepestSearchedSplit = 48;

using Leaves = std::span<btDbvtNode*>;

btDbvtVolume emptyVolume() {
    constexpr float kHuge = std::numeric_limits<float>::max();
    return btDbvtVolume::FromMM(btVector3(kHuge, kHuge, kHuge), btVector3(-kHuge, -kHuge, -kHuge));
}

/// Half the surface of the box, which is proportional to the chance that a search meets it.
float halfSurface(const btDbvtVolume& volume) {
    if (volume.Mins().x() > volume.Maxs().x()) return 0;
    const btVector3 size = volume.Lengths();
    return size.x() * size.y() + size.y() * size.z() + size.z() * size.x();
}

float centreOn(const btDbvtNode* leaf, int axis) { return leaf->volume.Center()[axis]; }

/// Takes the leaves out of the tree and frees its branches.
void takeLeaves(btDbvtNode* node, std::vector<btDbvtNode*>& leaves) {
    if (!node) return;
    if (node->isleaf()) return leaves.push_back(node);
    takeLeaves(node->childs[0], leaves);
    takeLeaves(node->childs[1], leaves);
    // Bullet frees a tree's nodes in the same way.
    node->~btDbvtNode();
    btAlignedFree(node);
}

btDbvtNode* newBranch(btDbvtNode* first, btDbvtNode* second) {
    auto* branch = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
    branch->parent = nullptr;
    branch->childs[0] = first;
    branch->childs[1] = second;
    first->parent = second->parent = branch;
    Merge(first->volume, second->volume, branch->volume);
    return branch;
}

struct Split {
    int axis = -1;
    /// Leaves in a slice below this one go to the first side.
    int slice = 0;
    float low = 0, length = 0;
    float cost = std::numeric_limits<float>::max();

    int sliceOf(const btDbvtNode* leaf) const {
        return std::min(kSlices - 1, int((centreOn(leaf, axis) - low) / length * kSlices));
    }
};

/// The cheapest place to split along any axis, or none when every centre is in one place.
Split cheapestSplit(Leaves leaves) {
    btVector3 low = leaves[0]->volume.Center(), high = low;
    for (const btDbvtNode* leaf : leaves) {
        low.setMin(leaf->volume.Center());
        high.setMax(leaf->volume.Center());
    }
    Split best;
    for (int axis = 0; axis < 3; ++axis) {
        const Split along{.axis = axis, .low = low[axis], .length = high[axis] - low[axis]};
        if (!(along.length > 0)) continue;
        std::array<int, kSlices> counts{};
        std::array<btDbvtVolume, kSlices> volumes;
        volumes.fill(emptyVolume());
        for (const btDbvtNode* leaf : leaves) {
            const int slice = along.sliceOf(leaf);
            ++counts[slice];
            Merge(volumes[slice], leaf->volume, volumes[slice]);
        }
        // The cost of each split is the surface of each side times what it holds.
        std::array<float, kSlices> belowCost{};
        btDbvtVolume below = emptyVolume();
        for (int slice = 0, count = 0; slice + 1 < kSlices; ++slice) {
            count += counts[slice];
            Merge(below, volumes[slice], below);
            belowCost[slice] = float(count) * halfSurface(below);
        }
        btDbvtVolume above = emptyVolume();
        for (int slice = kSlices - 1, count = 0; slice > 0; --slice) {
            count += counts[slice];
            Merge(above, volumes[slice], above);
            const int countBelow = int(leaves.size()) - count;
            const float cost = belowCost[slice - 1] + float(count) * halfSurface(above);
            if (countBelow > 0 && cost < best.cost) best = {along.axis, slice, along.low, along.length, cost};
        }
    }
    return best;
}

btDbvtNode* build(Leaves leaves, int depth) {
    if (leaves.size() == 1) return leaves[0];
    const Split split = depth < kDeepestSearchedSplit ? cheapestSplit(leaves) : Split{};
    auto middle = leaves.begin();
    if (split.axis >= 0) {
        middle = std::partition(leaves.begin(), leaves.end(),
                                [&](const btDbvtNode* leaf) { return split.sliceOf(leaf) < split.slice; });
    }
    if (middle == leaves.begin() || middle == leaves.end()) {
        middle = leaves.begin() + std::ptrdiff_t(leaves.size() / 2);
        std::nth_element(leaves.begin(), middle, leaves.end(),
                         [](const btDbvtNode* a, const btDbvtNode* b) { return centreOn(a, 0) < centreOn(b, 0); });
    }
    return newBranch(build({leaves.begin(), middle}, depth + 1), build({middle, leaves.end()}, depth + 1));
}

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
    if (addedSinceBalanced_ >= std::max(kFewestWorthBalancing, tree_.m_leaves / 2)) rebalance();
}

void ColliderTree::rebalance() {
    // Bullet's own balancing splits each branch where it is even by count, which leaves large boxes overlapping in
    // every branch: a search among rooms then tests about half as many boxes again. Its incremental balancing orders
    // nodes by address, so runs would not repeat.
    std::vector<btDbvtNode*> leaves;
    leaves.reserve(size_t(tree_.m_leaves));
    takeLeaves(tree_.m_root, leaves);
    tree_.m_root = leaves.empty() ? nullptr : build(leaves, 0);
    if (tree_.m_root) tree_.m_root->parent = nullptr;
    addedSinceBalanced_ = 0;
}

int ColliderTree::boxesTestedBy(const Bounds& region) const {
    const btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(region.min), toBullet(region.max));
    int tested = 0;
    descend(
        tree_.m_root,
        [&](const btDbvtVolume& node) {
            ++tested;
            return Intersect(node, volume);
        },
        [](ColliderState&) {});
    return tested;
}

}  // namespace vant

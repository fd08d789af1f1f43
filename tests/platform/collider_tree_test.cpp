/*
 * Checks a tree of collider bounds in two ways: that its searches find the same boxes as a plain
 * loop over all of them, and that they test few boxes on the way. The fixture owns the boxes and
 * passes each one's state and leaf pointer to the tree, which later moves or removes the box by
 * that leaf. The random boxes come from a generator with a fixed seed.
 */
#include "platform/physics/internal/collider_tree.h"

#include <random>

#include "platform/physics.h"
#include "support/world_test.h"

namespace vant {
namespace {

/// Boxes with their places in a tree, and what a search of them by hand finds.
class ColliderTreeTest : public WorldTest {
protected:
    // Held by unique_ptr, so that a box keeps its address while the vector grows: searches hand
    // back references to the states, and the tests compare those addresses.
    struct Box {
        ColliderState state;
        btDbvtNode* leaf = nullptr;
    };

    // All the boxes share this one collider, as only their bounds matter here.
    ColliderTreeTest() : collider_(createObject("Owner").add<BoxCollider>()) {}

    void add(const Bounds& bounds) {
        boxes_.push_back(std::make_unique<Box>(Box{ColliderState(collider_)}));
        place(*boxes_.back(), bounds);
    }
    void place(Box& box, const Bounds& bounds) {
        box.state.bounds = bounds;
        tree.place(box.state, box.leaf);
    }
    void removeEvery(size_t nth) {
        for (size_t i = 0; i < boxes_.size(); i += nth) tree.remove(boxes_[i]->leaf);
        // A removed box is known by its null leaf, so this relies on the tree clearing the pointer
        // it is given.
        std::erase_if(boxes_, [](const std::unique_ptr<Box>& box) { return !box->leaf; });
    }

    std::set<const ColliderState*> foundIn(const Bounds& region) const {
        std::set<const ColliderState*> found;
        // Gathering into a set leaves the order of the finds out of the comparison.
        tree.forEachIn(region, [&](ColliderState& collider) { found.insert(&collider); });
        return found;
    }
    std::set<const ColliderState*> meeting(const Bounds& region) const {
        std::set<const ColliderState*> met;
        for (const auto& box : boxes_) {
            if (box->state.bounds.overlaps(region)) met.insert(&box->state);
        }
        return met;
    }

    /// A box of up to 2 m a side about a point of the area.
    Bounds boxIn(const Bounds& area) {
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random_); };
        const Vec3 centre(between(area.min.x, area.max.x), between(area.min.y, area.max.y),
                          between(area.min.z, area.max.z));
        const Vec3 half(between(0.05f, 1), between(0.05f, 1), between(0.05f, 1));
        return {centre - half, centre + half};
    }

    std::vector<std::unique_ptr<Box>>& boxes() { return boxes_; }

    ColliderTree tree;

private:
    Collider& collider_;
    std::vector<std::unique_ptr<Box>> boxes_;
    std::mt19937 random_{7};
};

const Bounds kRooms{{-40, 0, -40}, {40, 6, 40}};
const Bounds kFarBelow{{0, -500, 0}, {200, -500, 200}};

TEST_F(ColliderTreeTest, FindsWhatItHoldsThroughRebalancingMovingAndRemoving) {
    for (int i = 0; i < 400; ++i) add(boxIn(i % 4 ? kRooms : kFarBelow));
    const auto searchesAgree = [&] {
        for (int i = 0; i < 60; ++i) {
            const Bounds region = grown(boxIn(i % 3 ? kRooms : kFarBelow), float(i % 5) * 3);
            if (foundIn(region) != meeting(region)) return false;
        }
        return true;
    };

    tree.rebalance();
    EXPECT_TRUE(searchesAgree());
    // These boxes already have a leaf, so placing them again moves them, some from far below up
    // into the rooms.
    for (size_t i = 0; i < boxes().size(); i += 3) place(*boxes()[i], boxIn(kRooms));
    removeEvery(5);
    for (int i = 0; i < 300; ++i) add(boxIn(kFarBelow));
    // Searches have to be exact before the next rebalance too: balance may affect only their cost.
    EXPECT_TRUE(searchesAgree());
    tree.rebalance();
    EXPECT_TRUE(searchesAgree());
    removeEvery(1);
    tree.rebalance();
    // The region reaches down to y = -1000, past the far crowd at -500, so any box left behind
    // would be found.
    EXPECT_TRUE(foundIn(grown(kRooms, 1000)).empty());
}

TEST_F(ColliderTreeTest, ASearchAmongTheRoomsTestsFewBoxesEvenWithAFarOffCrowd) {
    for (int i = 0; i < 1000; ++i) add(boxIn(kRooms));
    // Floors and ceilings, whose boxes are large.
    for (float x = -40; x < 40; x += 10) {
        for (float z = -40; z < 40; z += 10) {
            for (float y : {0.0f, 3.0f}) add({{x, y, z}, {x + 10, y + 0.2f, z + 10}});
        }
    }
    tree.rebalance();
    std::vector<Bounds> searches;
    // The regions are kept, so that the counts before and after the crowd arrives come from the
    // same searches.
    for (int i = 0; i < 200; ++i) searches.push_back(grown(boxIn(kRooms), 1));
    const auto testedAmongTheRooms = [&] {
        int tested = 0;
        for (const Bounds& region : searches) tested += tree.boxesTestedBy(region);
        return tested;
    };
    const int alone = testedAmongTheRooms();
    // Split by surface, the tree has each search here test about 36 boxes; split evenly by count, about 58.
    EXPECT_LT(alone, 45 * int(searches.size()));

    for (int i = 0; i < 10000; ++i) add(boxIn(kFarBelow));
    // The tree has grown from 1128 boxes to 11128 and has to notice by itself that a rebalance is
    // due. The crowd may then cost searches in the rooms less than a fifth more.
    tree.rebalanceIfGrown();
    EXPECT_LT(testedAmongTheRooms(), alone * 1.2);
}

}  // namespace
}  // namespace vant

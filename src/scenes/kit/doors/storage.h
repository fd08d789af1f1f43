#pragma once

// Furniture that opens. Each stands on `at` and faces along its forward axis. Put things in it like this:
//
//     addItem(kind, drawers.inside[0]->pose(), {.parent = drawers.inside[0]});

#include <optional>

#include "scenes/kit/items/usables.h"

namespace vant {

struct StorageOptions {
    /// The item that unlocks it; of several drawers, the top one.
    std::optional<eInventoryItems> key;
    std::string refusal;
};

struct Storage {
    Object& root;
    /// From the top down: a point on the bottom of each compartment, and what opens it.
    Refs<Object> inside;
    Refs<TarnInteraccionActivar> handles;
};

/// A steel filing cabinet with three drawers: 0.5 wide, 1.1 high, 0.6 deep.
Storage addFilingCabinet(const Placement& at, const StorageOptions& options = {});
/// A wooden chest with two drawers: 0.8 wide, 0.8 high, 0.5 deep.
Storage addChestOfDrawers(const Placement& at, const StorageOptions& options = {});
/// A narrow steel locker whose door falls shut again by itself: 0.5 wide, 1.8 high, 0.45 deep.
Storage addLocker(const Placement& at, const StorageOptions& options = {});

/// The walls of a piece of furniture that is open at the front, solid and closed to paths.
void addCarcass(Object& root, Vec3 size, uint32_t color, const std::string& material);

}  // namespace vant

#pragma once

namespace vant {

/// How objects are told apart by their names.
struct ObjectTypeLookup {
    static constexpr char InventoryResourcePath[] = "InventoryItems/";
    static constexpr char PickupResourcePath[] = "Pickups/";
    /// What follows one of these in a name only numbers a copy.
    static constexpr char kNameDelimiters[] = " (";
};

}  // namespace vant

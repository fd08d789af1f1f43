/*
 * Carries what a list needs to show an item, as filled in by
 * InventoryManagerScript::getInventoryData.
 */
#pragma once

#include <string>

#include "platform/renderer/forward.h"

namespace vant {

/// One line of an item list.
struct InventoryItemData {
    // getInventoryData fills the fields by position, so their order has to match its braced list.
    std::string _itemName;
    TexturePtr _itemImage;
    std::string _itemDescription;
    bool _stackable = false;
    // Counts the whole kind: three separate entries of one kind each show 3.
    int _quantity = 1;
    bool _canBeHeld = false;
    bool _canBeDropped = false;
    bool _canBeConsumed = false;
    int _instanceID = -1;

    const std::string& ItemName() const { return _itemName; }
    const TexturePtr& ItemImage() const { return _itemImage; }
    const std::string& ItemDescription() const { return _itemDescription; }
    bool Stackable() const { return _stackable; }
    int Quantity() const { return _quantity; }
};

}  // namespace vant

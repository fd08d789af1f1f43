/*
 * Declares the parts of an inventory screen: slots that can be lit one at a time, a panel for the
 * details of an item and a panel of actions. They do not call one another, so their owner has to
 * carry the selected item's data from the slot to the panels.
 */
#pragma once

#include "player/menu/MenuWidget.h"

namespace vant {

class Label;
class Picture;
class TarnMenuButton;
struct InventoryItemData;

/// One item of an inventory screen.
class InventoryItemSlot : public MenuWidget {
public:
    std::string stackablePrefixString = "x";
    Ref<Picture> frameImage;
    Ref<Picture> itemImage;
    Ref<Label> itemName;
    Ref<Label> itemCount;
    // -1 while the slot is empty.
    int currentInventoryDataIndex = -1;
    // Filled on waking, with this slot and the inactive ones included.
    Refs<InventoryItemSlot> allItemSlots;

    // Disabled slots are passed over when the others are unlit, so they keep their grey.
    void executeSelect() override { highlightAloneAmong(allItemSlots); }
    /// Clicking an item only selects it.
    void executeClick() override { onFocus(); }
    void setItemData(int index, const InventoryItemData& data);
    void clearItemData();
    void setStackableItemQuantity(int quantity);
    void enableSlot() { setSlotUsable(true); }
    void disableSlot() { setSlotUsable(false); }

private:
    void onWake() override;
    void tint(Color color) override;
    // Used in place of setUsable(), which would grey the frame and leave the picture as it was.
    void setSlotUsable(bool usable);
};

/// The name, picture and description of the selected item.
class InventoryItemInfoPanel : public Component {
public:
    Ref<Label> itemTitle;
    Ref<Picture> itemImage;
    Ref<Label> itemDescription;

    void setItemDetails(const InventoryItemData& data);
    // The old texts and picture stay in the hidden widgets until the next setItemDetails().
    void clearItemDetails() { show(false); }

private:
    void onWake() override;
    void show(bool shown);
};

/// What can be done with the selected item.
class InventoryActionsPanel : public Component {
public:
    Ref<TarnMenuButton> holdButton;
    Ref<TarnMenuButton> dropButton;
    Ref<TarnMenuButton> consumeButton;
    Ref<TarnMenuButton> cancelButton;

    void setButtonStates(bool canHold, bool canDrop, bool canConsume);
    Ref<TarnMenuButton> getFirstPermittedActionButton() const;

private:
    void onWake() override;
};

}  // namespace vant

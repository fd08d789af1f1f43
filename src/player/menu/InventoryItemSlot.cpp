/*
 * Fills the widgets of an inventory screen from item data and hides them again. Each component
 * looks up its children by name when it wakes and writes through those references afterwards, so
 * nothing may be set on it before then. A slot also keeps the index it was given, and the actions
 * panel reads back the interactable flags that it has set on its own buttons.
 */
#include "player/menu/InventoryItemSlot.h"

#include "platform/ui/label.h"
#include "player/inventory/InventoryItemData.h"
#include "player/menu/TarnMenuButton.h"

namespace vant {

void InventoryItemSlot::onWake() {
    frameImage = object().get<Picture>();
    itemImage = object().findChild("ItemImage")->get<Picture>();
    itemName = object().findChild("ItemName")->get<Label>();
    itemCount = object().findChild("ItemCount")->get<Label>();
    allItemSlots = siblings<InventoryItemSlot>();
}

// The count label is shown for stackable items only. For the others it is hidden and keeps its old
// text.
void InventoryItemSlot::setItemData(int index, const InventoryItemData& data) {
    currentInventoryDataIndex = index;
    itemImage->sprite = data.ItemImage();
    itemName->text = data.ItemName();
    itemImage->enabled = itemName->enabled = true;
    itemCount->enabled = data.Stackable();
    if (data.Stackable()) setStackableItemQuantity(data.Quantity());
}

// Hides the widgets without emptying them. The index of -1 marks the slot as holding no item.
void InventoryItemSlot::clearItemData() {
    currentInventoryDataIndex = -1;
    itemImage->enabled = itemName->enabled = itemCount->enabled = false;
}

// With the default prefix a quantity of 3 reads "x3".
void InventoryItemSlot::setStackableItemQuantity(int quantity) {
    itemCount->text = stackablePrefixString + std::to_string(quantity);
}

// The item's picture is left out, so lighting a slot does not discolour it.
void InventoryItemSlot::tint(Color color) { frameImage->color = itemName->color = color; }

// unhighlight() has to come first: it tints the frame and the name with the regular colour, and
// the last line then greys the name again if the slot is disabled. The frame keeps its regular
// colour either way.
void InventoryItemSlot::setSlotUsable(bool usable) {
    interactable = usable;
    unhighlight();
    itemImage->color = itemName->color = usable ? regularColor : disabledColor;
}

void InventoryItemInfoPanel::onWake() {
    itemTitle = object().findChild("ItemTitle")->get<Label>();
    itemImage = object().findChild("ItemImage")->get<Picture>();
    itemDescription = object().findChild("ItemDescription")->get<Label>();
}

void InventoryItemInfoPanel::setItemDetails(const InventoryItemData& data) {
    itemTitle->text = data.ItemName();
    itemImage->sprite = data.ItemImage();
    itemDescription->text = data.ItemDescription();
    show(true);
}

void InventoryItemInfoPanel::show(bool shown) {
    itemTitle->enabled = itemImage->enabled = itemDescription->enabled = shown;
}

void InventoryActionsPanel::onWake() {
    holdButton = object().findChild("HoldButton")->get<TarnMenuButton>();
    dropButton = object().findChild("DropButton")->get<TarnMenuButton>();
    consumeButton = object().findChild("ConsumeButton")->get<TarnMenuButton>();
    cancelButton = object().findChild("CancelButton")->get<TarnMenuButton>();
}

void InventoryActionsPanel::setButtonStates(bool canHold, bool canDrop, bool canConsume) {
    holdButton->setButtonInteractionState(canHold);
    dropButton->setButtonInteractionState(canDrop);
    consumeButton->setButtonInteractionState(canConsume);
}

// Tries hold, drop and consume in that order. With hold refused and drop allowed it returns the
// drop button; with all three refused it falls back to cancel, which setButtonStates never
// disables.
Ref<TarnMenuButton> InventoryActionsPanel::getFirstPermittedActionButton() const {
    for (const Ref<TarnMenuButton>& button : {holdButton, dropButton, consumeButton}) {
        if (button->interactable) return button;
    }
    return cancelButton;
}

}  // namespace vant

#pragma once

#include "platform/renderer/forward.h"
#include "player/interaction/InteractablePickupScript.h"
#include "player/inventory/eInventoryItems.h"

namespace vant {

class InventoryConsumer;

/// A pickup that can also be stored in the inventory, where it counts as one of its kind.
class InteractableInventoryItemScript : public InteractablePickupScript {
public:
    eInventoryItems inventoryItemType = eInventoryItems::KEYCARD;
    int inventoryQuantity = 1;
    bool directoInventario = false;  ///< Taking it stores it at once.
    AudioClip inventoryGetSound;
    bool pickupPermitted = true;  ///< Waking sets it, so forbid it afterwards.
    bool canBeHeld = false;
    bool canBeDropped = false;
    bool canBeConsumed = false;
    std::string itemName = "New Inventory Item";
    TexturePtr itemImage;
    std::string itemDescription = "Item Description Here";
    bool stackable = false;
    bool soyMoneda = false;  ///< It is a coin.
    Ref<InventoryConsumer> myConsumer;
    bool hasBeenConsumed = false;
    bool handOnly = false;  ///< It is of no use once stored.
    Template recipe;        ///< Builds the body and looks of a copy that is taken out of a stack.
    GenericEvent stored;
    /// The first time that the player has it, in his hand or straight in the inventory, which fires no pickup event.
    GenericEvent obtained;

    std::string ItemName() const;
    eInventoryItems InventoryItemType() const { return inventoryItemType; }
    eInventoryItems getInventoryItemType() const { return inventoryItemType; }
    int InventoryQuantity() const { return inventoryQuantity; }
    int getInventoryQuantity() const { return inventoryQuantity; }
    bool PickupPermitted() const { return pickupPermitted; }
    bool CanBeHeld() const { return canBeHeld; }
    bool CanBeDropped() const { return canBeDropped; }
    bool CanBeConsumed() const { return canBeConsumed; }
    const TexturePtr& ItemImage() const { return itemImage; }
    bool Stackable() const { return stackable; }
    bool SoyMoneda() const { return soyMoneda; }
    /// Tells this item from every other of the run.
    int instanceID() const { return id; }
    /// A barrel, a detonator, a hammer, the bomb. Nothing takes a stored item out again, so these are never stored.
    bool worksOnlyFromHand() const;

    /// Allows it to be taken.
    void CambiaPickup() { pickupPermitted = true; }
    /// Turns it into a key card.
    void CambiaTipo() { inventoryItemType = eInventoryItems::KEYCARD; }
    /// Forbids taking it for 1.5 s.
    void restarPickup();
    void consumeInventoryItem();
    void doPickupPutdown(bool putback) override;
    /// The inventory has taken it.
    void noteStored();
    /// Another item like this one, at the same place.
    InteractableInventoryItemScript& duplicate() const;

protected:
    void onWake() override;
    virtual void InitializeInventoryComponents();
    void onFirstFrame() override;
    void onFrame() override;

private:
    static int newInstanceID();
    Routine permitPickupLater();
    void noteObtained();

    bool wasObtained = false;
    int id = newInstanceID();
};

}  // namespace vant

/*
 * Moves items between the world, the player's hand and the inventory. Storing goes through
 * storeIfAllowed, which tests the item, after which the answer of InventoryManagerScript decides
 * whether its object is kept inactive or destroyed as one more of a stack. The way back starts in
 * InventoryManagerScript, which takes the item out and passes it here to be dropped, held or
 * consumed. For dropping and holding, canLetGo and canFreeHand therefore have to be asked before
 * the removal.
 */
#include "player/interaction/InteractionManagerScript.h"

#include "player/interaction/InteractableInventoryItemScript.h"
#include "player/inventory/InventoryConsumer.h"
#include "player/inventory/InventoryManagerScript.h"

namespace vant {

void InteractionManagerScript::putObjectIntoInventory(InteractableInventoryItemScript& item, bool /*playSound*/) {
    // The first item of a stackable kind becomes the entry and its object is kept inactive. The
    // second only raises the count from 1 to 2, so its object is not needed and is destroyed.
    if (inventoryManager->addInventoryItem(item)) {
        stow(item.object(), *interactionInventoryLocation);
        item.object().setActive(false);
    } else {
        destroy(item.object());
        logInfo("lo destrue");
    }
    item.noteStored();
}

void InteractionManagerScript::handleStoreInput() {
    if (examiningObject && currentHeldObject) return;
    // An item in view takes precedence over the held one, even when it turns out that it can't be
    // stored.
    if (currentInteractable().as<InteractableInventoryItemScript>()) {
        putIntoInventory();
    } else if (currentHeldObject) {
        storeHeldObject();
    }
}

void InteractionManagerScript::putIntoInventory() {
    if (storeIfAllowed(currentInteractable().as<InteractableInventoryItemScript>())) releaseInteractable();
}

void InteractionManagerScript::storeHeldObject() {
    // A held object without the item component gives an empty Ref, so it is refused and stays in
    // the hand.
    if (storeIfAllowed(currentHeldObject->get<InteractableInventoryItemScript>())) currentHeldObject = {};
}

bool InteractionManagerScript::storeIfAllowed(Ref<InteractableInventoryItemScript> item) {
    if (!item || !canBeStored(*item)) return false;
    putObjectIntoInventory(*item, true);
    return true;
}

bool InteractionManagerScript::canBeStored(const InteractableInventoryItemScript& item) {
    return item.pickupPermitted && !item.worksOnlyFromHand();
}

void InteractionManagerScript::dropObjectFromInventory(Ref<InteractableInventoryItemScript> item) {
    if (!item) return logError("KELInteractionManagerScript.dropObjectFromInventory():: No object was given.");
    if (!canLetGo()) return;
    item->object().setActive(true);
    tossObject(*item, false);
}

bool InteractionManagerScript::canFreeHand() {
    switch (const eInteractionType held = getHeldObjectType()) {
        case eInteractionType::NULL_TYPE: return true;
        case eInteractionType::INVENTORY:
            return canBeStored(*currentHeldObject->get<InteractableInventoryItemScript>());
        case eInteractionType::PICKUP: return canLetGo();
        default:
            logError(
                "KELInteractionManagerScript.holdObjectFromInventory():: Asked to hold unsupported type '{}' object. "
                "Nothing will be held.",
                nameOf(held));
            return false;
    }
}

void InteractionManagerScript::holdObjectFromInventory(InteractableInventoryItemScript& item) {
    logInfo("lo cojo");
    if (!canFreeHand()) return;
    // Storing empties the hand, so DropHeldObject then has only a held PICKUP left to deal with.
    if (getHeldObjectType() == eInteractionType::INVENTORY) storeHeldObject();
    DropHeldObject();
    item.object().setActive(true);
    moveObjectToPlayersHand(item.object());
}

void InteractionManagerScript::consumeObjectFromInventory(InteractableInventoryItemScript& item) {
    if (const Ref<InventoryConsumer> consumer = item.object().get<InventoryConsumer>()) {
        // Storing switched the object off, so it is switched on again before it is consumed.
        // InventoryConsumer destroys it from onFrame after finishConsumption was called.
        item.object().setActive(true);
        consumer->consumeItem();
        return;
    }
    logError(
        "KELInteractionManagerScript.consumeObjectFromInventory() asked to consume item '{}' but this item has no "
        "KELInventoryConsumer attached. Destroying item instead!",
        item.object().name);
    destroy(item.object());
}

}  // namespace vant

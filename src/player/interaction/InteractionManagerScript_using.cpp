/*
 * Turns an interact action into its effect on the object in view. DoInteractAction chooses by what
 * is in the hand, and the two interactWith methods then choose by the target's interaction type.
 * For a lock, supplyFor finds out what meets the requirement, and attemptActivation uses up the
 * item if need be and activates the lock, or reports the failure to it. Notes attached to an
 * object are collected along the way through retrieveNote.
 */
#include "player/interaction/InteractionManagerScript.h"

#include "enemies/director/GestorIA.h"
#include "platform/localization.h"
#include "player/interaction/InteractableDockScript.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "player/interaction/TarnteractableJournalScript.h"
#include "player/interaction/barrels.h"
#include "player/inventory/InventoryManagerScript.h"
#include "player/inventory/TarnAttachedNote.h"
#include "puzzles/christmas/DetonadorExplosivo.h"

namespace vant {

using enum eInteractionType;

void InteractionManagerScript::DoInteractAction() {
    const Ref<BaseInteraccion> target = currentInteractable();
    if (!currentHeldObject) {
        lastObjectHeldRotation = {};
        if (target) interactWithEmptyHands(*target);
    } else if (currentPutbackObject) {
        // A put-back place comes before the target, so a held object is put back even when
        // something usable is in view.
        Depositar();
    } else if (target) {
        interactWithFullHands(*target);
    }
}

void InteractionManagerScript::interactWithEmptyHands(BaseInteraccion& target) {
    Object& used = target.object();
    switch (target.interactionType) {
        case PICKUP: takeFromWorld(*used.get<InteractablePickupScript>()); break;
        case INVENTORY:
            if (isPlacedBarrel(used)) {
                logInfo("⚠️ No puedes coger un barril que ya está colocado en su sitio");
                return;
            }
            // Without permission the item stays where it is and its note stays uncollected; only
            // the highlights are refreshed.
            if (const auto item = used.get<InteractableInventoryItemScript>(); item->pickupPermitted)
                takeFromWorld(*item);
            break;
        case STATIC: target.interact(); break;
        case PHOTO:
            used.get<TarnteractableJournalScript>()->activateJournal();
            endZoom();
            retrieveNote(used);
            break;
        case ACTIVATE:
            retrieveNote(used);
            attemptActivation(used);
            break;
        case DOCK: useDock(target); break;
        default: break;
    }
    updateObjectHighlights();
}

void InteractionManagerScript::interactWithFullHands(BaseInteraccion& target) {
    Object& used = target.object();
    // A target that refuses held objects still allows two things: a STATIC one is used as usual,
    // and a barrel can take a held detonator.
    if (!target.interactionsAllowedWhenHoldingObject()) {
        if (target.interactionType == STATIC) return target.interact();
        if (target.interactionType == INVENTORY) fitHeldDetonator(used);
        return updateObjectHighlights();
    }
    switch (target.interactionType) {
        case SPIRAL: logInfo("DFetenido"); break;
        case STATIC:
            retrieveNote(used);
            target.interact();
            break;
        case ACTIVATE:
            retrieveNote(used);
            attemptActivation(used);
            break;
        case DOCK: useDock(target); break;
        default: break;
    }
    updateObjectHighlights();
}

// PICKUP and INVENTORY targets both come through here, so taking either kind also collects its
// note and ends the zoom.
void InteractionManagerScript::takeFromWorld(InteractablePickupScript& pickup) {
    retrieveNote(pickup.object());
    pickup.doPickupPutdown(false);
    moveObjectToPlayersHand(pickup.object());
    releaseInteractable();
    endZoom();
}

void InteractionManagerScript::useDock(BaseInteraccion& target) {
    // While mePuedoEsconde is false nothing happens, and the dock's note stays uncollected too.
    if (!GestorIA::Instance->mePuedoEsconde) return;
    DockPlayer(*target.object().get<InteractableDockScript>());
    retrieveNote(target.object());
}

void InteractionManagerScript::endZoom() {
    cameraZoomedIn = false;
    restorePreviousMouseSensitivity(false);
}

bool InteractionManagerScript::isPlacedBarrel(const Object& item) {
    const Ref<BarrilExplosivo> barrel = barrelOf(item);
    return barrel && barrel->isPlaced;
}

// Needs a held object, which DoInteractAction has checked before it calls interactWithFullHands.
void InteractionManagerScript::fitHeldDetonator(Object& barrel) {
    const Ref<BarrilExplosivo> explosive = barrelOf(barrel);
    // A barrel that already has its detonator is left alone, so the held one is not used up.
    if (!explosive || explosive->hasDetonator) return;
    if (!currentHeldObject->get<DetonadorExplosivo>()) return;
    explosive->AttachDetonator();
    destroyHeldObject();
}

void InteractionManagerScript::retrieveNote(Object& noteCarrier) {
    const Ref<TarnAttachedNote> note = noteCarrier.get<TarnAttachedNote>();
    // This test comes before the notification, so a note that its own delay has already delivered
    // is not announced again.
    if (!note || note->collected) return;
    // The template is translated at run time, so fmt can't check it when compiling; a malformed
    // translation makes it throw.
    showNotification(fmt::format(fmt::runtime(translate("New note '{}' added")), note->NoteTitle()));
    inventoryManager->addNoteEntry(note->collectNote());
}

void InteractionManagerScript::attemptActivation(Object& objectToActivate) {
    const Ref<TarnInteraccionActivar> lock = objectToActivate.get<TarnInteraccionActivar>();
    if (!lock) {
        logError(
            "KELInteractionManagerScript.attemptActivation():: Given non-Activate type object called '{}'. No "
            "activation will take place.",
            objectToActivate.name);
        return;
    }
    switch (supplyFor(*lock)) {
        case Supply::Free: lock->activate(); break;
        case Supply::Hand:
            // One matching held item is enough, whatever requiredInventoryQuantity says; that
            // number applies only to the inventory.
            if (lock->removeOnUse) destroyHeldObject();
            lock->activate();
            break;
        case Supply::Inventory:
            // supplyFor has just found at least this many in the inventory, so the removal does
            // not run into its own shortage check.
            if (lock->removeOnUse)
                inventoryManager->destroyInventoryItemsOfType(lock->requiredItemType, lock->requiredInventoryQuantity);
            lock->activate();
            break;
        case Supply::None: lock->failToActivate(); break;
    }
}

InteractionManagerScript::Supply InteractionManagerScript::supplyFor(const TarnInteraccionActivar& lock) const {
    using Mode = TarnInteraccionActivar::eInventoryRequirementMode;
    // With requiereObjetoInventario false and toggleOffRequiresInventory true, a TOGGLE lock that
    // is off is Free, while the same lock when on goes through the item checks below.
    const bool isSwitchingOff = lock.eventFireType == GenericEvent::eEventFireType::TOGGLE && lock.toggleOn;
    if (!lock.requiereObjetoInventario && !(isSwitchingOff && lock.toggleOffRequiresInventory)) return Supply::Free;

    const eInventoryItems kind = lock.requiredItemType;
    const auto held = currentHeldObject ? currentHeldObject->get<InteractableInventoryItemScript>() : nullptr;
    // The hand is tried first, so under IN_HAND_OR_INVENTORY a matching held item is used before
    // anything in the inventory.
    if (lock.requiredToBeInHand != Mode::IN_INVENTORY && held && held->inventoryItemType == kind) return Supply::Hand;
    // With requiredInventoryQuantity 2, a count of 1 ends in None and a count of 2 gives
    // Inventory.
    if (lock.requiredToBeInHand != Mode::IN_HAND &&
        inventoryManager->inventoryQuantity(kind) >= lock.requiredInventoryQuantity)
        return Supply::Inventory;
    return Supply::None;
}

void InteractionManagerScript::withdrawSpentRefusal(BaseInteraccion& interactable) const {
    const Ref<TarnInteraccionActivar> lock = interactable.object().get<TarnInteraccionActivar>();
    // The requirement is worked out afresh, so the old prompt can return as soon as the item is at
    // hand, without another try.
    if (lock && lock->showsRefusal() && supplyFor(*lock) != Supply::None) lock->withdrawRefusal();
}

}  // namespace vant

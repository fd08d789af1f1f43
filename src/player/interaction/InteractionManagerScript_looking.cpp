/*
 * Finds what the player is looking at and shows it through highlights, hypnosis and HUD data.
 * resolveViewRay casts from the centre of the screen and leaves its result in
 * currentInteractableObject or currentPutbackObject, not both. updateObjectHighlights combines
 * that with the type of the held object to choose the reaction. refreshHUDData copies the same
 * state into the shared TarnHUDData, so it shows the result of the last look and has to run after
 * it to be current.
 */
#include "player/interaction/InteractionManagerScript.h"

#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/camera/Hypnosis.h"
#include "player/interaction/DejarObjeto.h"
#include "player/interaction/InteractableDockScript.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "puzzles/christmas/BarrilExplosivo.h"

namespace vant {
namespace {

using enum eInteractionType;

/// In this chapter spirals hypnotise by their zones, not by being looked at.
constexpr int kChapterWithoutGazeHypnosis = 2;

// No object counts as NULL_TYPE. An object that is passed must carry a BaseInteraccion, since the
// component is used unchecked.
eInteractionType kindOf(const Ref<Object>& object) {
    return object ? object->get<BaseInteraccion>()->interactionType : NULL_TYPE;
}

template <class T>
Ref<T> componentOf(const Ref<Object>& object) {
    return object ? object->get<T>() : nullptr;
}

}  // namespace

Ref<BaseInteraccion> InteractionManagerScript::currentInteractable() const {
    return componentOf<BaseInteraccion>(currentInteractableObject);
}

eInteractionType InteractionManagerScript::getHeldObjectType() const { return kindOf(currentHeldObject); }

// A put-back spot carries no type that is read here, so its presence alone stands for PUT_BACK and
// is tested first.
eInteractionType InteractionManagerScript::lookedAtType() const {
    return currentPutbackObject ? PUT_BACK : kindOf(currentInteractableObject);
}

void InteractionManagerScript::resolveViewRay() {
    const Ray view = mainCamera()->rayThroughViewport({0.5f, 0.5f});
    const auto hit = castRay(view, interactionRange, interactionLayerMask);
    const Ref<BaseInteraccion> interactable = hit ? hit->object().get<BaseInteraccion>() : nullptr;
    // Both are cleared up front, so a target from the previous look cannot survive a ray that
    // finds nothing.
    currentLookedAtObject = {};
    currentPutbackObject = {};
    // An interactable that is hit but out of reach still takes this branch, so no put-back spot is
    // searched for along that view. While examining or moving into or out of a dock, interactables
    // are ignored altogether.
    if (interactable && !examiningObject && !dockingInProgress) {
        lookAtInteractable(*interactable, hit->distance);
    } else {
        releaseInteractable();
        lookForPutbackSpot(view);
    }
}

void InteractionManagerScript::lookAtInteractable(BaseInteraccion& interactable, float hitDistance) {
    // Has to be read before releaseInteractable empties the field. It lets the highlights be
    // updated once more when the player has just lost his target, and skips the work when there
    // was none before and is none now.
    const bool hadInteractable = bool(currentInteractableObject);
    releaseInteractable();
    // The ray's own range is usually no limit, so the reach is decided here. With an
    // interactionDistance of 2, a hit at 1.9 counts and one at exactly 2 does not.
    if (hitDistance < interactable.interactionDistance) {
        currentLookedAtObject = currentInteractableObject = interactable.object();
        withdrawSpentRefusal(interactable);
        // Looking at a static object within reach is enough to collect its note; no input is
        // needed.
        if (interactable.interactionType == STATIC) retrieveNote(interactable.object());
    }
    if (hadInteractable || currentInteractableObject) updateObjectHighlights();
}

void InteractionManagerScript::lookForPutbackSpot(const Ray& view) {
    const auto hit = castRay(view, interactionRange, putbackLayerMask);
    const Ref<DejarObjeto> spot = hit ? hit->object().get<DejarObjeto>() : nullptr;
    // True for any put-back spot in view while something is held, even if it is too far away or
    // meant for another object. Only the stricter test below makes it usable.
    const bool offersSpot = spot && currentHeldObject && !examiningObject;
    if (offersSpot && spot->matches(*currentHeldObject) && hit->distance < spot->interactionDistance) {
        currentPutbackObject = spot->object();
    }
    // The interactable has already been released, so only PUT_BACK or NULL_TYPE can be seen here,
    // and both end hypnosis. This is how looking away from a spiral breaks its effect.
    updateObjectHighlights();
    // Sensitivity is left alone while zoomed in or while a spot is in view, and otherwise eases
    // back to its earlier value.
    if (!offersSpot && !cameraZoomedIn) restorePreviousMouseSensitivity(true);
}

// Must run before currentInteractableObject is given a new value, or the old object would keep its
// highlight with nothing left pointing to it.
void InteractionManagerScript::releaseInteractable() {
    if (const Ref<BaseInteraccion> interactable = currentInteractable()) interactable->unHighlightObject();
    currentInteractableObject = {};
}

// Chooses the reaction from the pair of held and seen types. With empty hands, a pickup in view is
// highlighted; with a pickup already in the hand, it is not. An activatable is highlighted with
// full hands only if it allows that. Held types other than none, PICKUP and INVENTORY are logged
// and change nothing.
void InteractionManagerScript::updateObjectHighlights() {
    const eInteractionType held = getHeldObjectType();
    if (held != NULL_TYPE && held != PICKUP && held != INVENTORY) {
        logError(
            "KELInteractionManagerScript.updateControlHints():: Player is holding object of type '{}' which is not "
            "implemented.",
            nameOf(held));
        return;
    }
    // Empty when nothing or only a put-back spot is in view. The cases for those two must
    // therefore not touch it; the others are reached only through its own type.
    const Ref<BaseInteraccion> target = currentInteractable();
    const auto endHypnosisAndDiscover = [&](bool discover) {
        CamHypno->NoHypno();
        if (discover) target->highlightObject();
    };
    switch (const eInteractionType seen = lookedAtType()) {
        case NULL_TYPE:
        case PUT_BACK: CamHypno->NoHypno(); break;
        case STATIC:
        case PICKUP: endHypnosisAndDiscover(held == NULL_TYPE); break;
        case ACTIVATE:
            endHypnosisAndDiscover(held == NULL_TYPE || target->interactionsAllowedWhenHoldingObject());
            break;
        // The two cases mirror each other: a photo goes through highlightInventoryItem only while
        // an inventory item is held, whereas an inventory item does so unless a pickup is held.
        case PHOTO: held == INVENTORY ? highlightInventoryItem(*target) : endHypnosisAndDiscover(true); break;
        case INVENTORY: held == PICKUP ? endHypnosisAndDiscover(true) : highlightInventoryItem(*target); break;
        case DOCK:
            if (held != PICKUP) CamHypno->NoHypno();
            if (!target.as<InteractableDockScript>()->isOccupied()) target->highlightObject();
            break;
        case SPIRAL:
            if (GameGestor::Instance->nCapitulo != kChapterWithoutGazeHypnosis) CamHypno->Hynosis();
            break;
        default: logError("KELInteractionManagerScript:: Given bad eInteractionType '{}'.", nameOf(seen));
    }
}

// Ordinary items are highlighted at once. A barrel is highlighted only when it is placed and still
// lacks its detonator, so one that is not yet placed, or is already fitted, gets no highlight from
// here.
void InteractionManagerScript::highlightInventoryItem(BaseInteraccion& item) {
    if (item.object().tag != tags::Barrel) {
        CamHypno->NoHypno();
        item.highlightObject();
        return;
    }
    const Ref<BarrilExplosivo> barrel = item.object().get<BarrilExplosivo>();
    if (barrel && barrel->isPlaced && !barrel->hasDetonator) item.highlightObject();
}

// Highlights and HUD data are both rebuilt from the current state, so nothing has to be remembered
// about what was shown before.
void InteractionManagerScript::unhideAllUI() {
    updateObjectHighlights();
    refreshHUDData();
}

void InteractionManagerScript::refreshHUDData() {
    TarnHUDData& data = *myHUDData;
    const auto dock = componentOf<InteractableDockScript>(currentDock);
    data.examiningObject = examiningObject;
    data.zoomedIn = cameraZoomedIn;
    data.dockedRightNow = bool(dock);
    data.dockTransitionHappeningRightNow = dockingInProgress;
    // Both hints become empty without a dock. During undocking currentDock is still set, so they
    // remain until the move is finished.
    data.currentDockHint = dock ? dock->dockHintText : "";
    data.currentUndockHint = dock ? dock->unDockHintText : "";
    describeHeldObject(data);
    describeLookedAtObject(data);

    data.lookedAtPickupPutbackString.clear();
    if (!currentPutbackObject) return;
    // Has to come after describeLookedAtObject, which writes NULL_TYPE when there is no
    // interactable and would undo this.
    data.lookedAtType = PUT_BACK;
    // An inventory item can be a pickup as well, as the cast in describeHeldObject relies on, so
    // it is tested first and shown by its item name instead of the put-back text.
    if (const auto item = componentOf<InteractableInventoryItemScript>(currentHeldObject)) {
        data.lookedAtPickupPutbackString = item->ItemName();
    } else if (const auto pickup = componentOf<InteractablePickupScript>(currentHeldObject)) {
        data.lookedAtPickupPutbackString = translate(pickup->putBackString);
    }
}

void InteractionManagerScript::describeHeldObject(TarnHUDData& data) const {
    const auto held = componentOf<InteractablePickupScript>(currentHeldObject);
    // In photo mode the type in the HUD data is left as it is, so a value set for that mode is not
    // overwritten by what the hand holds.
    if (!tomaFotos) data.heldType = getHeldObjectType();
    data.heldObjectInteractionString = held ? held->interactionString : "";
    data.heldObjectinteractionsAllowedWhenHoldingObject = held && held->interactionsAllowedWhenHoldingObject();
    if (!held) data.heldObjectInventoryItemName.clear();
    if (const auto item = held.as<InteractableInventoryItemScript>())
        data.heldObjectInventoryItemName = item->ItemName();
}

// The item, dock, pickup and activatable fields are written only for a target of that kind and may
// otherwise date from an earlier one. Read them together with lookedAtType.
void InteractionManagerScript::describeLookedAtObject(TarnHUDData& data) const {
    const Ref<BaseInteraccion> target = currentInteractable();
    if (!target) {
        // Photo mode protects the type only while nothing is in view; a real target below replaces
        // it in any mode.
        if (!tomaFotos) data.lookedAtType = NULL_TYPE;
        data.lookedAtInteractionString.clear();
        data.lookedAtInventoryPickupPermitted = false;
        data.lookedAtInventoryItemName.clear();
        data.lookedAtDockHint.clear();
        data.lookedAtDockOccupied = false;
        data.lookedAtPickupInteractionsAllowedWhenHoldingObject = false;
        return;
    }
    data.lookedAtType = target->interactionType;
    data.lookedAtInteractionString = target->interactionString;
    if (const auto item = target.as<InteractableInventoryItemScript>()) {
        data.lookedAtInventoryPickupPermitted = item->pickupPermitted;
        data.lookedAtInventoryItemName = item->ItemName();
    }
    if (const auto dock = target.as<InteractableDockScript>()) {
        data.lookedAtDockHint = dock->dockHintText;
        data.lookedAtDockOccupied = dock->occupied;
    }
    const bool allowedWhenHolding = target->interactionsAllowedWhenHoldingObject();
    if (target.as<InteractablePickupScript>())
        data.lookedAtPickupInteractionsAllowedWhenHoldingObject = allowedWhenHolding;
    if (target.as<TarnInteraccionActivar>()) data.lookedAtActivateAllowedWhenHoldingObject = allowedWhenHolding;
}

std::array<std::string, 6> InteractionManagerScript::FetchCurrentInteractionDebugData() const {
    const auto name = [](const Ref<Object>& object) { return object ? object->name : ""; };
    const auto kind = [](eInteractionType type) { return std::string(nameOf(type)); };
    // Names and kinds alternate. The middle kind is fixed, so an empty name beside it means that
    // there is no spot in view, while a missing object in the other pairs gives an empty name and
    // the NULL_TYPE label.
    return {name(currentInteractableObject), kind(kindOf(currentInteractableObject)),
            name(currentPutbackObject),      kind(PUT_BACK),
            name(currentHeldObject),         kind(getHeldObjectType())};
}

}  // namespace vant

/*
 * Moves objects into the player's hand, keeps them there and lets them go by throwing, putting
 * back, placing a barrel or dropping after a catch. stow turns an object into a passive child of
 * the hand, and setLoose gives it back to physics. The ways of letting go tell the pickup through
 * doPickupPutdown, release the object and then empty currentHeldObject. Being caught differs: the
 * hand is emptied at once, and the object waits hidden in afterPlayer until DelayDrop releases it.
 */
#include "player/interaction/InteractionManagerScript.h"

#include "common/layers.h"
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "player/interaction/barrels.h"
#include "player/inventory/InventoryConsumer.h"
#include "player/inventory/InventoryManagerScript.h"

namespace vant {
namespace {

// Share of the remaining angle covered by each followHand call, not by each second. With a steady
// target 90 degrees away, the first call turns 18 degrees and leaves 72, and the next turns 14.4.
constexpr float kHandTurnPerFrame = 0.2f;
constexpr float kTossClearance = 0.9f;
constexpr float kCaughtObjectDelay = 8;
/// The one collider of a loose object that stays a trigger: the slippery patch of a banana peel.
constexpr char kSlipperyPart[] = "ResbalaEsto";

InteractablePickupScript& pickupOf(const Ref<Object>& object) { return *object->get<InteractablePickupScript>(); }

}  // namespace

// A kinematic body is not moved by gravity or collisions, and trigger colliders do not push what
// they touch, so the item can hang on the player without shoving him. Inactive colliders are
// included, so a part switched on later does not turn up solid.
void InteractionManagerScript::stow(Object& item, Object& place) {
    item.get<Body>()->setKinematic(true);
    for (const auto& collider : item.getAllInChildren<Collider>(Search::IncludingInactive)) collider->setTrigger(true);
    item.setPosition(place.position());
    item.setParent(place);
    item.setLayerWithChildren(layers::ExamineObject);
}

// Reverses what stow did, except for the position, which is left to the caller.
void InteractionManagerScript::setLoose(Object& item) {
    item.setParent({});
    for (const auto& collider : item.getAllInChildren<Collider>(Search::IncludingInactive)) {
        collider->setTrigger(collider->object().name == kSlipperyPart);
    }
    item.get<Body>()->setKinematic(false);
    item.setLayerWithChildren(layers::PickupObject);
}

bool InteractionManagerScript::IsHoldingHammer() const {
    return currentHeldObject && currentHeldObject->tag == tags::Hammer;
}

// Expects an empty hand: a previous object would stay parented to the hand but no longer be
// tracked. An item marked directoInventario is only passed through, and the hand is emptied before
// the inventory receives it, without a sound.
void InteractionManagerScript::moveObjectToPlayersHand(Object& go) {
    stow(go, *interactionObjectPickupLocation);
    currentHeldObject = go;
    if (const auto item = go.get<InteractableInventoryItemScript>(); item && item->directoInventario) {
        currentHeldObject = {};
        putObjectIntoInventory(*item, false);
    }
}

void InteractionManagerScript::holdObjectFromGameLoad(InteractablePickupScript& itemToHold) {
    moveObjectToPlayersHand(itemToHold.object());
}

// Needs a held object. The position is set outright so the object never lags behind the hand,
// while the rotation eases towards its target. The pickup's offsets are in the hand's space, so
// they turn with it.
void InteractionManagerScript::followHand() {
    const Object& hand = *interactionObjectPickupLocation;
    const InteractablePickupScript& pickup = pickupOf(currentHeldObject);
    const Quat target = hand.rotation() * euler(toEuler(lastObjectHeldRotation) + pickup.pickupRotationOffset);
    currentHeldObject->setPosition(hand.position() + hand.directionToWorld(pickup.pickupPositionOffset));
    currentHeldObject->setRotation(slerp(currentHeldObject->rotation(), target, kHandTurnPerFrame));
}

// The field is emptied before destroy is called, so nothing that runs from there finds the dying
// object in the hand.
void InteractionManagerScript::destroyHeldObject() { destroy(std::exchange(currentHeldObject, nullptr)); }

void InteractionManagerScript::DestroyItem() {
    if (currentHeldObject) logInfo("tenemos{}", currentHeldObject->name);
    currentHeldObject = {};
}

// Putting back skips canLetGo, so it also works when he is seated or has an obstacle right in
// front of him.
void InteractionManagerScript::Depositar() {
    if (currentHeldObject && currentPutbackObject) return putBackHeldObject();
    DropHeldObject();
}

// When canLetGo refuses, the object stays in the hand and the hint has already been shown.
void InteractionManagerScript::DropHeldObject() {
    if (!currentHeldObject || !canLetGo()) return;
    InteractablePickupScript& pickup = pickupOf(currentHeldObject);
    pickup.doPickupPutdown(false);
    tossObject(pickup, true);
    currentHeldObject = {};
}

bool InteractionManagerScript::canLetGo() {
    if (!TarniPlayer::Instance->sentado) return SePuedeTirar();
    MostrarNoPuedes();
    return false;
}

// Probes straight ahead from the centre of the screen. A solid hit on layerSuelo at 0.6 units
// refuses the throw, while one at 1.2 lies beyond the 0.9 reach and does not count. enemigoSucces
// lifts the refusal.
bool InteractionManagerScript::SePuedeTirar() {
    const bool blocked =
        bool(castRay(mainCamera()->rayThroughViewport({0.5f, 0.5f}), kTossClearance, layerSuelo, Triggers::Ignore));
    if (!blocked || GameGestor::Instance->enemigoSucces) return true;
    logInfo("Close to enemy");
    MostrarNoPuedes();
    return false;
}

void InteractionManagerScript::MostrarNoPuedes() { GameGestor::Instance->SacaTexto("nolaunch"); }

// Does not touch currentHeldObject, so callers clear their own reference. With `lanzado` the
// object starts at the toss point plus its offsets and gets an impulse along the camera's view:
// with the default factor 2.5, a tossStrength of 2 gives 5. Otherwise it is released where it is.
void InteractionManagerScript::tossObject(InteractablePickupScript& pickup, bool lanzado) {
    Object& tossed = pickup.object();
    setLoose(tossed);
    if (lanzado) {
        const Vec3 ahead = mainCamera()->object().forward();
        tossed.setPosition(interactionObjectTossLocation->position() + kUp * pickup.tossOffsetUp +
                           ahead * pickup.tossOffsetForward);
        tossed.get<Body>()->addImpulse(ahead * tossImpulseFactor * pickup.tossStrength);
    }
    // The tags change whenever the object is let go through here, thrown or not, so code that
    // looks for the held form no longer matches it.
    if (tossed.tag == tags::Doll) tossed.tag = tags::Balistica;
    if (tossed.tag == tags::DollPlatano) tossed.tag = tags::PielPlatano;
    pickup.drop();
}

void InteractionManagerScript::putBackHeldObject() {
    Object& held = *currentHeldObject;
    InteractablePickupScript& pickup = pickupOf(held);
    pickup.doPickupPutdown(true);
    held.setPose(currentPutbackObject->pose());
    // A pickup that rests kinematic cannot fall, so it is only detached and keeps the trigger
    // colliders that stow gave it.
    if (pickup.esKinematic) {
        held.setParent({});
        held.setLayerWithChildren(layers::PickupObject);
    } else {
        // With trigger colliders it would fall through the floor.
        setLoose(held);
    }
    Body& body = *held.get<Body>();
    body.setKinematic(pickup.esKinematic);
    // Without this, leftover motion could carry the object off the spot.
    body.setVelocity({});
    body.setAngularVelocity({});
    // Both must be empty before the highlights are updated, or the update would still see a held
    // object and a put-back spot.
    currentHeldObject = {};
    currentPutbackObject = {};
    updateObjectHighlights();
}

void InteractionManagerScript::DropDeadObject() {
    if (!currentHeldObject) return;
    // Only one object is remembered, so one that is still hidden from the last catch falls now or never.
    cancelCalls("DelayDrop");
    // Drops what is still hidden right away, and does nothing if there is nothing. Had the old
    // timer been left running, a second catch 5 s after the first would have released the new
    // object after 3 s instead of 8.
    DelayDrop();
    afterPlayer = std::exchange(currentHeldObject, nullptr);
    // The hidden object is still a child of the hand and travels with the player, so the place of
    // the catch has to be remembered apart from it.
    beforeItem = afterPlayer->position();
    afterPlayer->setActive(false);
    afterPlayer->get<Body>()->setKinematic(true);
    callLater("DelayDrop", kCaughtObjectDelay, &InteractionManagerScript::DelayDrop);
}

// Runs from the timer, or early from a new catch. Emptying afterPlayer at the end makes a further
// call do nothing.
void InteractionManagerScript::DelayDrop() {
    if (!afterPlayer) return;
    afterPlayer->setActive(true);
    afterPlayer->setPosition(beforeItem);
    pickupOf(afterPlayer).doPickupPutdown(false);
    tossObject(pickupOf(afterPlayer), false);
    afterPlayer = {};
    beforeItem = {};
}

// With an empty hand or anything but a barrel it returns before changing anything, so the zone is
// not used up. The hand is emptied before the highlights are updated, so they are worked out for
// empty hands.
void InteractionManagerScript::HandleBarrelPlacement(Ref<Object> placementPosition, Ref<Object> placementZone) {
    const Ref<BarrilExplosivo> barrel = currentHeldObject ? barrelOf(*currentHeldObject) : nullptr;
    if (!barrel) return;
    pickupOf(currentHeldObject).doPickupPutdown(false);
    currentHeldObject->setPose(placementPosition->pose());
    setLoose(*currentHeldObject);
    barrel->PutBarrilOnPlace();
    currentHeldObject = {};
    updateObjectHighlights();
    placementZone->get<TarnInteraccionActivar>()->useUpBarrelZone();
}

}  // namespace vant

/*
 * Extends a pickup with being stored, copied and consumed. Waking runs the pickup's set-up and
 * then changes the kind; the first frame looks up the consumer. Taking it in the hand and storing
 * it both lead to noteObtained(), which fires its event once. A consumed item lives on until its
 * sound has ended.
 */
#include "player/interaction/InteractableInventoryItemScript.h"

#include "common/tags.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/world.h"
#include "player/inventory/InventoryConsumer.h"
#include "puzzles/christmas/DetonadorExplosivo.h"

namespace vant {
namespace {

constexpr float kPickupPauseSeconds = 1.5f;

struct ItemCounter : System {
    int last = 0;
};

}  // namespace

// The counter starts at 0, so the first item gets 1. Copies get numbers of their own, because the
// id is drawn at construction.
int InteractableInventoryItemScript::newInstanceID() { return ++world().system<ItemCounter>().last; }

void InteractableInventoryItemScript::onWake() {
    InteractablePickupScript::onWake();
    // Has to follow the base call, which sets the kind to PICKUP.
    interactionType = eInteractionType::INVENTORY;
    InitializeInventoryComponents();
}

void InteractableInventoryItemScript::InitializeInventoryComponents() {
    if (enableSounds && !inventoryGetSound) inventoryGetSound = "genericInventoryGet";
    pickupPermitted = true;
    if (!object().get<Body>()) {
        logError("KELInteractableInventoryItemScript:: Object '{}' has no rigid body, and inventory items need one.",
                 object().name);
    }
}

void InteractableInventoryItemScript::onFirstFrame() {
    BaseInteraccion::onFirstFrame();
    if (!canBeConsumed) return;
    myConsumer = object().get<InventoryConsumer>();
    if (!myConsumer) {
        logError(
            "KELInteractableInventoryItemScript:: Object '{}' has no KELInventoryConsumer attached, but is marked as "
            "consumable! Consuming this item will cause errors.",
            object().name);
    }
}

void InteractableInventoryItemScript::onFrame() {
    InteractablePickupScript::onFrame();
    // With sounds on, the item waits for its audio source to fall silent, as destroying it earlier
    // would cut the sound off. With sounds off it goes at the first frame after being consumed.
    if (hasBeenConsumed && !(enableSounds && object().get<AudioSource>()->isPlaying())) destroy(object());
}

std::string InteractableInventoryItemScript::ItemName() const { return translate(itemName); }

bool InteractableInventoryItemScript::worksOnlyFromHand() const {
    const std::string& tag = object().tag;
    return handOnly || tag == tags::Barrel || tag == tags::Hammer || tag == tags::SuperBomba ||
           object().get<DetonadorExplosivo>();
}

void InteractableInventoryItemScript::doPickupPutdown(bool putback) {
    InteractablePickupScript::doPickupPutdown(putback);
    // The base call has just toggled pickedUp, so letting go does not count as obtaining.
    if (pickedUp) noteObtained();
}

void InteractableInventoryItemScript::noteStored() {
    stored();
    noteObtained();
}

void InteractableInventoryItemScript::noteObtained() {
    // The flag is set before the event fires, so a listener that leads back here cannot fire it
    // twice.
    if (!std::exchange(wasObtained, true)) obtained();
}

void InteractableInventoryItemScript::restarPickup() {
    pickupPermitted = false;
    start(permitPickupLater());
}

Routine InteractableInventoryItemScript::permitPickupLater() {
    co_await seconds(kPickupPauseSeconds);
    pickupPermitted = true;
}

void InteractableInventoryItemScript::consumeInventoryItem() {
    // The consumer is looked up in the first frame, so a consumable item must not be consumed
    // before that.
    if (canBeConsumed && !hasBeenConsumed) myConsumer->consumeItem();
}

InteractableInventoryItemScript& InteractableInventoryItemScript::duplicate() const {
    const Wiring wiring;
    Object& body = createObject(object().name, object().position(), object().rotation());
    body.tag = object().tag;
    if (recipe) recipe.build(body);
    // These parts go on before the item, which looks for a body and, with sounds on, an audio
    // source when it wakes. What the recipe has already added is kept.
    body.getOrAdd<Body>();
    body.getOrAdd<AudioSource>();
    if (canBeConsumed) body.getOrAdd<InventoryConsumer>();

    auto& copy = body.getOrAdd<InteractableInventoryItemScript>();
    copy.recipe = recipe;
    copy.inventoryItemType = inventoryItemType;
    copy.itemName = itemName;
    copy.itemImage = itemImage;
    copy.itemDescription = itemDescription;
    copy.stackable = stackable;
    copy.soyMoneda = soyMoneda;
    copy.canBeHeld = canBeHeld;
    copy.canBeDropped = canBeDropped;
    copy.canBeConsumed = canBeConsumed;
    // The player has had one of these already, so taking the copy does not fire obtained again.
    copy.wasObtained = true;
    return copy;
}

}  // namespace vant

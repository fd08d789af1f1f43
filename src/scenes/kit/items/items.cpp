/*
 * Turns models into objects that the player can take, carry, throw or store. Everything passes
 * through makePickup, which adds the mesh, the collider, the body, the sound source and the pickup
 * component, and the public functions then set what is particular to their kind. addGun builds on
 * addPickup and addEye on addItem. Names and tags left empty are filled in on a copy of the
 * options before makePickup reads them, while settings that replace its defaults have to follow
 * it.
 */
#include "scenes/kit/items/items.h"

#include "common/layers.h"
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "player/core/TarniPlayer.h"
#include "player/gun/Disparando.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/props/CambiaEscala.h"
#include "scenes/kit/items/ItemKeeper.h"
#include "scenes/kit/items/item_models.h"

namespace vant {
namespace {

using enum eInventoryItems;

/// Smaller things would be hard to aim at.
constexpr Vec3 kSmallestBox{0.16f, 0.04f, 0.16f};
// Divides a throw speed to give the toss strength: the usual 5.5 becomes 2.2, and the gun's 3
// becomes 1.2.
constexpr float kUsualImpulse = 2.5f;

/// Flat things are tipped up to show their face, and standing ones are turned to the player.
void poseInHand(InteractablePickupScript& pickup, const Bounds& model) {
    const Vec3 size = model.size();
    // Flat means lower than half the longer horizontal side. A can, about 0.14 high and 0.075
    // across, counts as standing.
    const bool liesFlat = size.y < 0.5f * std::max(size.x, size.z);
    pickup.pickupRotationOffset = liesFlat ? Vec3(55, 200, 0) : Vec3(0, 195, 0);
    // Only the part of the diagonal above 0.3 moves a thing away from the view. The cube's is
    // about 0.39, so it is held some 0.06 further forward, and a little lower and to the side.
    // Smaller things are not moved for their size.
    const float bulk = std::max(0.0f, length(size) - 0.3f);
    // The origin is at the foot of the model, so the turned centre is taken off to make the thing
    // sit in the hand by its middle.
    pickup.pickupPositionOffset = Vec3(0.25f, -0.3f, 0.7f) * bulk - euler(pickup.pickupRotationOffset) * model.center();
}

// Sets up an object that exists already, so it serves new objects and the copies made by an item's
// recipe alike. A model in the options wins over the usual one. It is read only during this call,
// so the caller may point to a local.
template <class Pickup>
Pickup& makePickup(Object& object, const Shapes& usualModel, const PickupOptions& options) {
    const Shapes& model = options.model ? *options.model : usualModel;
    const Bounds bounds = model.bounds();
    const Vec3 box = glm::max(bounds.size(), kSmallestBox);
    object.tag = options.tag;
    object.setParent(options.parent);
    showModel(object, model);
    // A box enlarged to the smallest size grows upwards from the model's lowest point. A sheet
    // 0.01 thick gets a box 0.04 high whose bottom is still the sheet's, so it neither sinks in
    // nor hovers.
    object.add<BoxCollider>(box, Vec3(bounds.center().x, bounds.min.y + box.y / 2, bounds.center().z)).bounciness =
        0.25f;
    object.add<Body>(true).angularDamping = 0.6f;
    object.add<AudioSource>();

    auto& pickup = object.add<Pickup>();
    pickup.interactionString = options.name;
    pickup.putBackString = options.name;
    pickup.interactionDistance = 2.3f;
    pickup.esKinematic = false;
    pickup.tossStrength = options.throwSpeed / kUsualImpulse;
    // A spot would stay behind when the parent moves.
    pickup.autoGeneratePutBackObject = options.canBePutBack && !options.parent;
    pickup.OnDropEvent.add([] { audio::play("Throw"); });
    poseInHand(pickup, bounds);
    object.add<ItemKeeper>();
    return pickup;
}

bool isAnyOf(eInventoryItems kind, std::initializer_list<eInventoryItems> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// Reads the kind from the item, so inventoryItemType has to be set before this is called. Kinds in
// neither list keep the pickup and impact sounds that the component came with.
void giveSounds(InteractableInventoryItemScript& item) {
    const eInventoryItems kind = item.inventoryItemType;
    if (isAnyOf(kind, {KEY1, KEY2, KEY3, LLAVEOFI, KEYALMACEN, KEYCOCHE, KEYREUNION, KeyRomba})) {
        item.pickupSounds = item.impactSounds = {"KeyJingle"};
    } else if (isAnyOf(kind, {CIZALLA, PALANCA, PARTEARMA, PLUTON, BOMBPART, SUPERBOMB, SPRAY})) {
        item.impactSounds = {"ImpactMetal"};
    }
    item.inventoryGetSound = kind == MONEDA ? "Coin" : "genericInventoryGet";
}

/// A stored item is out of sight, so the player is told that he has it.
void announceStoring(InteractableInventoryItemScript& item) {
    // The sound and the name are read when the event fires, so changes made to the item after this
    // call still count.
    item.stored.add(item, [&item] {
        audio::play(item.inventoryGetSound.name);
        InteractionManagerScript::Instance->showNotification(translate("Item/stored") + " " + item.ItemName());
    });
}

void repeatEvents(InteractablePickupScript& pickup) {
    pickup.pickupRepeatMode = pickup.putbackRepeatMode = GenericEvent::eRepeatMode::REPEAT;
}

}  // namespace

std::string itemNameKey(eInventoryItems kind) { return "Item/" + std::string(nameOf(kind)); }

bool canBeFound(eInventoryItems kind) { return kind != NOUSABLE && kind != SIEMPREBLOCK; }

InteractableInventoryItemScript& addItem(eInventoryItems kind, const Placement& at, const PickupOptions& options) {
    const Wiring wiring;
    PickupOptions chosen = options;
    if (chosen.name.empty()) chosen.name = itemNameKey(kind);
    const bool comesInNumbers = isAnyOf(kind, {MONEDA, PHOTOS, PHOTOOK, PARTEARMA, BOMBPART});
    // handOnly wins over both other reasons: a coin is stored at once by default, but not if it
    // has to be carried.
    const bool storedAtOnce = !options.handOnly && (options.storedAtOnce || comesInNumbers);
    // Something that goes straight into the inventory needs no place to be put back. This can only
    // switch the option off, never on.
    chosen.canBePutBack &= !storedAtOnce;
    if (kind == SUPERBOMB && chosen.tag.empty()) chosen.tag = tags::SuperBomba;

    Object& object = placeObject(std::string(nameOf(kind)), at);
    auto& item = makePickup<InteractableInventoryItemScript>(object, itemModel(kind), chosen);
    item.inventoryItemType = kind;
    item.itemName = chosen.name;
    item.directoInventario = storedAtOnce;
    item.handOnly = options.handOnly;
    item.stackable = item.soyMoneda = kind == MONEDA;
    item.canBeHeld = item.canBeDropped = true;
    // Only the kind is captured, so a copy gets the usual model and name of its kind, whatever
    // this item was given, and never a put-back spot.
    item.recipe.build = [kind](Object& copy) {
        makePickup<InteractableInventoryItemScript>(copy, itemModel(kind),
                                                    {.name = itemNameKey(kind), .canBePutBack = false});
    };
    giveSounds(item);
    announceStoring(item);
    return item;
}

InteractablePickupScript& addPickup(std::string objectName, const Placement& at, const PickupOptions& options) {
    const Wiring wiring;
    // There is no usual model or name to fall back on here. The empty model would leave nothing to
    // see and nothing to measure.
    return makePickup<InteractablePickupScript>(placeObject(std::move(objectName), at), {}, options);
}

InteractablePickupScript& addThrowable(Throwable kind, const Placement& at, const PickupOptions& options) {
    struct Entry {
        const char* name;
        const char* impact;
        const char* tag = "";
    };
    // Indexed by the value of the kind, so the order must be that of Throwable. A new kind needs
    // an entry at the same position here, or the lookup runs past the end, and a case in
    // throwableModel.
    constexpr Entry kEntries[] = {{"Doll", "DollSqueak", tags::Doll},
                                  {"BananaPeel", "Splat", tags::DollPlatano},
                                  {"Mug", "genericPhysicsImpact"},
                                  {"Can", "ImpactMetal"},
                                  {"Stapler", "ImpactMetal"},
                                  {"PaperBall", "ImpactSoft"},
                                  {"Cube", "ImpactMetal"},
                                  {"Snowball", "ImpactSoft"}};
    const Entry& entry = kEntries[size_t(kind)];

    const Wiring wiring;
    PickupOptions chosen = options;
    if (chosen.name.empty()) chosen.name = std::string("Item/") + entry.name;
    if (chosen.tag.empty()) chosen.tag = entry.tag;
    auto& pickup = makePickup<InteractablePickupScript>(placeObject(entry.name, at), throwableModel(kind), chosen);
    pickup.impactSounds = {entry.impact};
    if (kind == Throwable::BananaPeel) {
        // The patch is a child, so it goes wherever the peel is thrown. It is a trigger much
        // larger than the peel, and it does not block what enters it.
        Object& patch = pickup.object().addChild("ResbalaEsto");
        patch.add<BoxCollider>(Vec3(0.7f, 0.5f, 0.7f)).setTrigger(true);
        // On the peel's layer the patch would hide the peel from the player's view.
        const auto hidePatch = [patch = Ref(patch)] { patch->setLayer(layers::Hidden); };
        // Applied now and again at each drop, so that a peel which has been carried ends up with
        // its patch hidden too.
        hidePatch();
        pickup.OnDropEvent.add(hidePatch);
        // Overrides whatever makePickup took from the options, so a peel never gets a put-back
        // spot.
        pickup.autoGeneratePutBackObject = false;
    }
    return pickup;
}

InteractablePickupScript& addGun(const Placement& at, Disparando& gun) {
    const Wiring wiring;
    const Shapes model = gunModel();
    auto& weapon = addPickup("Hunter", at, {.name = "Item/Hunter", .model = &model, .throwSpeed = 3});
    weapon.esWeapon = true;
    weapon.impactSounds = {"ImpactMetal"};
    weapon.pickupSounds = {"GunCharge"};
    // Replaces the pose that poseInHand worked out from the bounds, so it has to come after
    // addPickup.
    weapon.pickupRotationOffset = {0, -4, 0};
    weapon.pickupPositionOffset = {-0.04f, -0.13f, 0};
    repeatEvents(weapon);

    auto& size = weapon.object().add<CambiaEscala>();
    size.sizePickup = 0.8f;
    size.sizeDrop = 1;
    weapon.OnPickupEvent.add(size, &CambiaEscala::Cogido);
    weapon.OnPickupEvent.add(gun, &Disparando::Equipados, true);
    // The gun can leave the hand in two ways, and both must undo what picking it up did. With only
    // one bound, it would still count as equipped after the other.
    for (GenericEvent* letGo : {&weapon.OnDropEvent, &weapon.OnPutBackEvent}) {
        letGo->add(size, &CambiaEscala::Tirado);
        letGo->add(gun, &Disparando::Equipados, false);
    }
    return weapon;
}

InteractableInventoryItemScript& addEye(const Placement& at) {
    const Wiring wiring;
    const Shapes model = eyeModel();
    // The kind is one that canBeFound rejects and has no use as an item, so the name and the model
    // are given here instead of being taken from it.
    auto& eye = addItem(NOUSABLE, at, {.name = "Item/Eye", .model = &model, .storedAtOnce = true});
    eye.obtained.add([] {
        // The player and the game manager are looked up when the eye is obtained, so they need not
        // exist yet when it is placed.
        TarniPlayer::Instance->object().get<ControlPlayer>()->BtnHide->setActive(true);
        GameGestor::Instance->SacaTexto("Item/eyeFound");
    });
    return eye;
}

}  // namespace vant

/*
 * Gives a loose object its carrying state, sounds, events and impacts. Waking sets the kind and
 * layer, fills empty sound lists and can build a put-back spot. doPickupPutdown() toggles
 * pickedUp, collisions alert the enemies and turn speed into volume, and onFrame() ends both the
 * starting silence and the putting back. Impacts and put-backs finish in comeToRest(), which
 * applies esKinematic.
 */
#include "player/interaction/InteractablePickupScript.h"

#include "common/layers.h"
#include "enemies/director/GestorIA.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "player/interaction/DejarObjeto.h"
#include "puzzles/missions/Molestar.h"

namespace vant {
namespace {

constexpr float kFullVolumeImpactSpeed = 5;

/// False when `from` has no collider of a kind that can be copied.
bool copyCollider(const Object& from, Object& to) {
    // The first kind found wins, in the order mesh, sphere, capsule, box; an object with several
    // colliders gets one of them copied.
    if (const auto mesh = from.get<MeshCollider>()) {
        to.add<MeshCollider>(mesh->mesh(), true);
    } else if (const auto sphere = from.get<SphereCollider>()) {
        to.add<SphereCollider>(sphere->radius(), sphere->center());
    } else if (const auto capsule = from.get<CapsuleCollider>()) {
        to.add<CapsuleCollider>(capsule->radius(), capsule->height(), capsule->center(), capsule->direction());
    } else if (const auto box = from.get<BoxCollider>()) {
        to.add<BoxCollider>(box->size(), box->center());
    }
    return bool(to.get<Collider>());
}

void fire(GenericEvent& event, GenericEvent::eRepeatMode mode, bool& hasFired) {
    // ONETIME fires at the first call only, REPEAT at each one. The flag is set in both modes.
    if (!std::exchange(hasFired, true) || mode == GenericEvent::eRepeatMode::REPEAT) event();
}

}  // namespace

void InteractablePickupScript::onWake() {
    wakeAs(eInteractionType::PICKUP);
    object().setLayer(layers::PickupObject);
    InitializePickupComponents();
}

void InteractablePickupScript::InitializePickupComponents() {
    if (enableSounds) setUpSounds();
    if (autoGeneratePutBackObject) generatePutBackSpot();
}

void InteractablePickupScript::setUpSounds() {
    if (const Ref<AudioSource> source = object().get<AudioSource>()) {
        // Keeps the source from starting by itself and from repeating a clip.
        source->loop = source->playOnWake = false;
    } else {
        logError("KELInteractablePickupScript:: Object '{}' has sounds enabled but no audio source.", object().name);
    }
    if (impactSounds.empty()) impactSounds = {"genericPhysicsImpact"};
    if (pickupSounds.empty()) pickupSounds = {"genericPickup"};
    if (putBackSounds.empty()) putBackSounds = {"genericPutBack"};
}

void InteractablePickupScript::generatePutBackSpot() {
    // The spot is a separate object made where the pickup stands on waking, so it stays there when
    // the pickup is carried off.
    Object& place = createObject(object().name + "PutBackObject", object().position(), object().rotation());
    place.setLocalScale(object().scale());
    if (!copyCollider(object(), place)) {
        logWarning(
            "KELInteractablePickupScript:: Object '{}' cannot generate a put-back spot for its kind of collider.",
            object().name);
    }
    // Added after the collider, because the spot looks for one to turn into a trigger when it
    // wakes.
    auto& spot = place.add<DejarObjeto>();
    spot.setObjectToMatch(object());
    spot.setInteractionDistance(interactionDistance);
}

void InteractablePickupScript::doPickupPutdown(bool putback) {
    // One call takes the object and the next lets go. Letting go without putback changes only this
    // flag: no sound, no event, and the body is left alone.
    pickedUp = !pickedUp;
    if (pickedUp) {
        beingPutBack = false;
        playOneOf(pickupSounds, volumePickup);
        fire(OnPickupEvent, pickupRepeatMode, pickupEventFiredOnce);
    } else if (putback) {
        // Set only with sounds on, because onFrame() returns early with sounds off and would never
        // clear it, and a set flag mutes impacts.
        beingPutBack = enableSounds;
        playOneOf(putBackSounds, 1);
        fire(OnPutBackEvent, putbackRepeatMode, putbackEventFiredOnce);
        comeToRest();
    }
}

void InteractablePickupScript::drop() {
    pickedUp = false;
    object().get<Body>()->useGravity = true;
    OnDropEvent();
}

void InteractablePickupScript::onFrame() {
    if (!enableSounds) return;
    // With the default countdown of 1, impacts go unheard for the first second; after that the
    // flag stays true.
    if (!playImpactSounds) {
        impactSoundCountdown -= frameTime();
        playImpactSounds = impactSoundCountdown <= 0;
    }
    if (!beingPutBack) return;
    // Repeated in every frame until the put-back sound ends, or just once if there is no audio
    // source.
    comeToRest();
    const Ref<AudioSource> source = object().get<AudioSource>();
    beingPutBack = source && source->isPlaying();
}

void InteractablePickupScript::onCollisionEnter(const Collision& collision) {
    const Body& body = *object().get<Body>();
    // This leaves before everything below, so a kinematic body or one with sounds off neither
    // alerts the enemies nor changes layer.
    if (body.isKinematic() || !playImpactSounds || beingPutBack || !enableSounds) return;

    const Object& other = collision.otherObject();
    if (other.layer() != layers::QuietSurface && other.layer() != layers::SecondQuietSurface) {
        GestorIA::Instance->Investiga(object().position());
    }
    if (const Ref<Molestar> worker = other.get<Molestar>(); worker && other.layer() == layers::Prop)
        worker->Molestando();

    // With the default minimum of 0.5, a speed of 2 gives 0.4 and is raised to 0.5, a speed of 4
    // gives 0.8, and 5 or more gives 1.
    playOneOf(impactSounds, std::max(minImpactSoundVolume, clamp01(length(body.velocity()) / kFullVolumeImpactSpeed)));
    comeToRest();
    if (esWeapon) object().setLayer(layers::Weapon);
}

void InteractablePickupScript::comeToRest() { object().get<Body>()->setKinematic(esKinematic); }

void InteractablePickupScript::playOneOf(const std::vector<AudioClip>& clips, float volume) {
    const Ref<AudioSource> source = object().get<AudioSource>();
    if (!enableSounds || !source) return;
    // Stopping comes before the test for clips, so even an empty list silences what was playing.
    source->stop();
    if (clips.empty()) return;
    source->volume = volume;
    // Relies on integer() leaving out its upper bound: three clips need an index from 0 to 2.
    source->clip = clips[chance().integer(0, int(clips.size()))];
    source->play();
}

}  // namespace vant

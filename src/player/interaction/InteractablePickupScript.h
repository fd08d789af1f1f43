#pragma once

#include "platform/audio.h"
#include "player/interaction/BaseInteraccion.h"
#include "player/interaction/GenericEvent.h"

namespace vant {

/// A loose object that the player can take, carry, throw and put back. Its impacts are heard by the enemies.
class InteractablePickupScript : public BaseInteraccion {
public:
    enum class eRotationType { FREE, HORIZONTAL, VERTICAL, NONE };
    using eRepeatMode = GenericEvent::eRepeatMode;

    std::string putBackString = "<DEFAULT PUT BACK STRING>";
    bool autoGeneratePutBackObject = false;
    Vec3 pickupRotationOffset;
    Vec3 pickupPositionOffset;
    float tossStrength = 1;
    float tossOffsetUp = 0.1f;
    float tossOffsetForward = 0.1f;
    eRotationType rotationLockType = eRotationType::FREE;
    bool esKinematic = true;  ///< It stays where it first hits or is put back.
    bool esWeapon = false;    ///< It goes to the weapon layer at its first impact.
    bool enableSounds = true;
    std::vector<AudioClip> pickupSounds;
    float volumePickup = 1;
    std::vector<AudioClip> putBackSounds;
    std::vector<AudioClip> impactSounds;
    float impactSoundCountdown = 1;  ///< Seconds in which a level's objects settle unheard.
    float minImpactSoundVolume = 0.5f;
    bool playImpactSounds = false;
    bool beingPutBack = false;
    bool pickedUp = false;
    GenericEvent OnPickupEvent;
    eRepeatMode pickupRepeatMode = eRepeatMode::ONETIME;
    bool pickupEventFiredOnce = false;
    GenericEvent OnPutBackEvent;
    eRepeatMode putbackRepeatMode = eRepeatMode::ONETIME;
    bool putbackEventFiredOnce = false;
    GenericEvent OnDropEvent;

    bool interactionsAllowedWhenHoldingObject() const override { return false; }
    /// Takes it if it is at rest, and otherwise lets go of it; `putback` says that it goes onto its spot.
    virtual void doPickupPutdown(bool putback);
    void drop();
    bool isCurrentlyPickedUp() const { return pickedUp; }

    void onCollisionEnter(const Collision& collision) override;

protected:
    void onWake() override;
    virtual void InitializePickupComponents();
    void onFrame() override;

private:
    void setUpSounds();
    void generatePutBackSpot();
    void playOneOf(const std::vector<AudioClip>& clips, float volume);
    void comeToRest();
};

}  // namespace vant

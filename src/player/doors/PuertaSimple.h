#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace vant {

class Animator;
class BoxCollider;
class NavObstacle;
class TarnInteraccionActivar;

/// A door that an animator moves, used through a child named "DoorHandle".
class PuertaSimple : public Component {
public:
    enum class eDoorState { CLOSED, CLOSING, OPENING, OPEN };

    eDoorState currentDoorState = eDoorState::CLOSED;
    Ref<TarnInteraccionActivar> myDoorHandle;
    Ref<BoxCollider> noActives;  ///< The handle's collider, which is off while the door moves.
    float openSpeed = 6;
    float closeSpeed = 4;
    std::string OpenDoorState;
    std::string CloseDoorState;
    AudioClip doorOpen;
    AudioClip doorClose;
    AudioClip doorLocked;
    Ref<AudioSource> myAudio;
    Ref<Animator> animator;
    Ref<NavObstacle> obs;

    void activateDoor();
    void doorOpenFailure();
    /// Opens it for 1.75 s.
    void activateDoorAndClose();
    void AutomaTicClose() { activateDoor(); }
    // The ends of its two clips.
    void setDoorOpen();
    void setDoorClosed();

private:
    void onWake() override;
    void openDoor();
    void closeDoor();
    void playState(const std::string& state, float speed);
    void comeToRest(eDoorState state);
    Routine CierraSola();
};

}  // namespace vant

/*
 * Takes a door through four states. openDoor and closeDoor begin a move with its animation, sound
 * and navigation change, and setDoorOpen or setDoorClosed later brings it to rest. activateDoor
 * switches the handle's collider off and comeToRest switches it on again. activateDoorAndClose
 * opens the door and closes it on a timer.
 */
#include "player/doors/PuertaSimple.h"

#include "common/tags.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "player/doors/carving.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {
namespace {

constexpr float kBriefOpeningSeconds = 1.75f;

}  // namespace

using enum PuertaSimple::eDoorState;

void PuertaSimple::onWake() {
    obs = object().get<NavObstacle>();
    animator = object().get<Animator>();
    myAudio = object().getOrAdd<AudioSource>();
    myAudio->loop = myAudio->playOnWake = false;

    const auto handles = object().getAllInChildren<TarnInteraccionActivar>();
    // Matches on the name of each component's object, so other interactions among the children are
    // passed over.
    const auto handle = std::ranges::find(handles, "DoorHandle", [](const auto& each) { return each->object().name; });
    if (handle == handles.end())
        return logError("Falta el item DoorHandle{}'. Para abrir lo necesitas!", object().name);
    myDoorHandle = *handle;
    noActives = myDoorHandle->object().get<BoxCollider>();
}

void PuertaSimple::activateDoor() {
    if (noActives) noActives->enabled = false;
    // OPENING and CLOSING match neither branch, so a use in mid-move does not reverse the door.
    if (currentDoorState == OPEN) {
        closeDoor();
    } else if (currentDoorState == CLOSED) {
        openDoor();
    }
}

void PuertaSimple::openDoor() {
    currentDoorState = OPENING;
    setCarving(obs, true);
    playState(OpenDoorState, openSpeed);
    myAudio->playOnce(doorOpen);
}

void PuertaSimple::closeDoor() {
    currentDoorState = CLOSING;
    setCarving(obs, false);
    playState(CloseDoorState, closeSpeed);
    myAudio->playOnce(doorClose);
}

void PuertaSimple::playState(const std::string& state, float speed) {
    // Without a state name or an animator only the animation is skipped; the caller still changes
    // the state and plays its sound.
    if (state.empty() || !animator) return;
    animator->speed = speed;
    animator->play(state);
}

void PuertaSimple::setDoorOpen() { comeToRest(OPEN); }

void PuertaSimple::setDoorClosed() { comeToRest(CLOSED); }

void PuertaSimple::comeToRest(eDoorState state) {
    if (!myDoorHandle) return;
    myDoorHandle->object().tag = state == OPEN ? tags::Untagged : tags::Puerta;
    myDoorHandle->estaAbierto = state == OPEN;
    noActives->enabled = true;
    currentDoorState = state;
}

void PuertaSimple::doorOpenFailure() {
    currentDoorState = CLOSED;
    myAudio->playOnce(doorLocked);
}

void PuertaSimple::activateDoorAndClose() {
    // A door on its way shut may be opened again, but one that is OPEN or OPENING is left alone,
    // so it gets no timer that would shut it.
    if (currentDoorState != CLOSED && currentDoorState != CLOSING) return;
    logInfo("no podemos aún");
    start(CierraSola());
}

Routine PuertaSimple::CierraSola() {
    openDoor();
    // Counted from the start of the opening, not from the moment the door is fully open.
    co_await seconds(kBriefOpeningSeconds);
    closeDoor();
}

}  // namespace vant

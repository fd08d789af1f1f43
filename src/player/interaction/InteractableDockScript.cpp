/*
 * Marks a docking place as taken or free. Docking and undocking share setOccupied(), which
 * switches the colliders and plays the sound before the started event fires, so listeners already
 * see the new state. The finished events wait for separate calls.
 */
#include "player/interaction/InteractableDockScript.h"

#include "platform/physics.h"

namespace vant {

void InteractableDockScript::onWake() {
    wakeAs(eInteractionType::DOCK);
    if (!myDockTransform || !myFocusTransform) {
        logError(
            "KELInteractableDockScript:: Object '{}' does not have a dock transform or focus transform defined. "
            "Docking here will not work!",
            object().name);
    }
    myColliders = object().getAll<Collider>();
    // Added if absent, so setOccupied() can use it without a test.
    dockAudio = object().getOrAdd<AudioSource>();
}

void InteractableDockScript::dock() {
    setOccupied(true, dockingSound);
    DockStartedEvent();
}

void InteractableDockScript::unDock() {
    setOccupied(false, unDockingSound);
    UnDockStartedEvent();
}

void InteractableDockScript::setOccupied(bool taken, const AudioClip& sound) {
    occupied = taken;
    // Only the colliders gathered on waking are switched.
    for (const Ref<Collider>& collider : myColliders) collider->enabled = !taken;
    if (!playDockSounds) return;
    dockAudio->clip = sound;
    dockAudio->play();
}

}  // namespace vant

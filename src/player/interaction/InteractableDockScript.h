#pragma once

#include "platform/audio.h"
#include "player/interaction/BaseInteraccion.h"

namespace vant {

/// A place that the player settles into, out of the enemies' sight: a seat, the space under a desk, a cupboard.
class InteractableDockScript : public BaseInteraccion {
public:
    using DockEvent = Event<>;

    bool canInteractWithWhileHoldingObject = true;
    Ref<Object> myDockTransform;   ///< Where he is placed.
    Ref<Object> myFocusTransform;  ///< What he faces there.
    Vec2 dockedViewLimits{45, 45};
    bool smoothDock = true;
    std::string dockHintText = "Sit";  ///< The two hints are shown untranslated.
    std::string unDockHintText = "Get up";
    bool playDockSounds = true;
    AudioClip dockingSound;
    AudioClip unDockingSound;
    Ref<AudioSource> dockAudio;
    bool occupied = false;
    Refs<Collider> myColliders;
    DockEvent DockStartedEvent;
    DockEvent DockFinishedEvent;
    DockEvent UnDockStartedEvent;
    DockEvent UnDockFinishedEvent;

    bool interactionsAllowedWhenHoldingObject() const override { return canInteractWithWhileHoldingObject; }
    void dock();
    void unDock();
    void finishDocking() { DockFinishedEvent(); }
    void finishUnDocking() { UnDockFinishedEvent(); }

    bool isOccupied() const { return occupied; }
    bool Occupied() const { return occupied; }
    Ref<Object> DockTransform() const { return myDockTransform; }
    Ref<Object> FocusTransform() const { return myFocusTransform; }
    Vec2 DockedViewLimits() const { return dockedViewLimits; }
    bool SmoothDock() const { return smoothDock; }
    const std::string& DockHintText() const { return dockHintText; }
    const std::string& UnDockHintText() const { return unDockHintText; }

private:
    void onWake() override;
    void setOccupied(bool taken, const AudioClip& sound);
};

}  // namespace vant

#pragma once

#include "platform/scene.h"
#include "player/interaction/GenericEvent.h"

namespace vant {

class BoxCollider;

/// An invisible box that, while armed, fires an event when the player walks in and arms or disarms other triggers.
class TarnEventTrigger : public Component {
public:
    std::string targetTag = "Player";
    bool armOnStart = false;
    Refs<TarnEventTrigger> triggersToArmOnActivation;
    Refs<TarnEventTrigger> triggersToDisarmOnActivation;
    GenericEvent ArmEvent;
    GenericEvent DisarmEvent;
    GenericEvent ActivationEvent;
    bool disarmOnActivation = true;
    Ref<BoxCollider> myCollider;
    bool armed = false;

    void armTheTrigger();
    void disarmTheTrigger();
    void activateTrigger();

    void onTriggerEnter(Collider& other) override;

private:
    void onWake() override;
    void onFirstFrame() override;
};

}  // namespace vant

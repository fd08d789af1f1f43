/*
 * Fires ActivationEvent when a collider with the target tag enters while the trigger is armed.
 * Triggers can form a chain, as each activation may arm and disarm others.
 */
#include "player/interaction/TarnEventTrigger.h"

#include "platform/physics.h"

namespace vant {

void TarnEventTrigger::onWake() {
    myCollider = object().getOrAdd<BoxCollider>();
    myCollider->setTrigger(true);
}

void TarnEventTrigger::onFirstFrame() {
    if (armOnStart) armTheTrigger();
}

void TarnEventTrigger::onTriggerEnter(Collider& other) {
    if (armed && other.object().tag == targetTag) activateTrigger();
}

void TarnEventTrigger::armTheTrigger() {
    armed = true;
    ArmEvent();
}

void TarnEventTrigger::disarmTheTrigger() {
    armed = false;
    DisarmEvent();
}

void TarnEventTrigger::activateTrigger() {
    for (const Ref<TarnEventTrigger>& trigger : triggersToArmOnActivation) {
        if (trigger) trigger->armTheTrigger();
    }
    // Disarming runs after arming, so a trigger in both lists ends disarmed. This trigger's own
    // disarming comes last, after ActivationEvent.
    for (const Ref<TarnEventTrigger>& trigger : triggersToDisarmOnActivation) {
        if (trigger) trigger->disarmTheTrigger();
    }
    ActivationEvent();
    if (disarmOnActivation) disarmTheTrigger();
}

}  // namespace vant

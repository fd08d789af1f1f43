/*
 * Moves an enemy's joints between the animator and physics. recordPose has to run before
 * RestoreHuesos, which writes back whatever pose the list holds.
 */
#include "enemies/shared/RagDollElement.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"

namespace vant {

void SetKinematic(const RagDollJoints& joints, bool kinematic) {
    // The whole list is checked before the first change, so a missing body never leaves some
    // joints kinematic and others falling.
    if (std::ranges::any_of(joints, [](const RagDollElement& joint) { return !joint.rb; })) return;
    for (const RagDollElement& joint : joints) joint.rb->setKinematic(kinematic);
}

void recordPose(RagDollJoints& joints) {
    for (RagDollElement& joint : joints) {
        joint.localpos = joint.rb->object().localPosition();
        joint.localeuler = joint.rb->object().localAngles();
        joint.rb->setKinematic(true);
        joint.rb->continuousCollision = false;
    }
}

void RestoreHuesos(const RagDollJoints& joints) {
    for (const RagDollElement& joint : joints) {
        joint.rb->object().setLocalAngles(joint.localeuler);
        joint.rb->object().setLocalPosition(joint.localpos);
        joint.rb->setKinematic(true);
    }
}

void collapse(const Object& enemy, const RagDollJoints& joints) {
    enemy.get<Animator>()->enabled = false;
    SetKinematic(joints, false);
}

}  // namespace vant

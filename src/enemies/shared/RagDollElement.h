#pragma once

#include "platform/scene.h"

namespace vant {

class Body;

/// One joint of an enemy's ragdoll, with the pose that it returns to.
struct RagDollElement {
    Ref<Body> rb;
    Vec3 localpos;
    Vec3 localeuler;
    bool head = false;
};

using RagDollJoints = std::vector<RagDollElement>;

/// Hands the joints to the animator or to physics. Does nothing when one of them has no body.
void SetKinematic(const RagDollJoints& joints, bool kinematic);
/// Notes each joint's present pose and makes it kinematic.
void recordPose(RagDollJoints& joints);
/// Puts each joint back in that pose and makes it kinematic.
void RestoreHuesos(const RagDollJoints& joints);
/// Switches the enemy's animator off and lets its joints fall.
void collapse(const Object& enemy, const RagDollJoints& joints);

}  // namespace vant

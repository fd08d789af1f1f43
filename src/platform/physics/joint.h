#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

class Body;

/// Hangs the Body of its object from another, as a limb of a ragdoll. Bodies that are linked by a chain of joints do
/// not collide with each other, nor with colliders on the objects above them. The angles count from the pose in which
/// the two are when the joint wakes, so set it up while a scene or template is being wired.
class Joint : public PlatformComponent {
public:
    Ref<Body> connectedBody;
    /// The pivot, in the object's own space.
    Vec3 anchor;
    /// What it mainly bends about, in the object's own space, and how far, in the sense of `rotationAbout`.
    Vec3 axis = kRight;
    float minAngle = -45;
    float maxAngle = 45;
    /// How far it may turn either way about the other two axes, up to 80. With 0 it is a hinge, such as a knee.
    float swingAngle = 30;

private:
    friend class PhysicsSystem;

    void onWake() override;
    void onEnable() override;
    void onDisable() override;

    /// The joint's frame in the space of each of the two objects.
    Pose ownFrame_;
    Pose connectedFrame_;
};

}  // namespace vant

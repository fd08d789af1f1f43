/*
 * Records the joint's frame as seen from both objects when it wakes, and enters or leaves the
 * physics system as it is enabled or disabled.
 */
#include "platform/physics/joint.h"

#include "platform/physics/internal/physics_system.h"
#include "platform/scene.h"

namespace vant {

void Joint::onWake() {
    if (!connectedBody) return logError("The joint of '{}' has no body to hang from", object().path());
    const Object& connected = connectedBody->object();
    ownFrame_ = {anchor, rotationBetween(kRight, axis)};
    // The same pivot and directions as ownFrame_, so the angles start at 0.
    connectedFrame_ = {connected.pointToLocal(object().pointToWorld(anchor)),
                       inverse(connected.rotation()) * object().rotation() * ownFrame_.rotation};
}

void Joint::onEnable() { physicsSystem().add(*this); }

void Joint::onDisable() { physicsSystem().remove(*this); }

}  // namespace vant

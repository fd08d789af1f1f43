#include "player/props/CogeItems.h"

#include "common/tags.h"
#include "platform/physics.h"

namespace vant {

void CogeItems::onCollisionEnter(const Collision& collision) {
    Object& rider = collision.otherObject();
    if (rider.tag == tags::Player || rider.tag == tags::Boss) return;
    // Whoever walks goes his own way, also while a catch has taken the player's tag; and the carrier's own parts, or
    // what carries it, cannot ride on it.
    if (dynamic_cast<const CharacterController*>(&collision.other) || rider.isWithin(*miTransform) ||
        miTransform->isWithin(rider))
        return;
    rider.setParent(miTransform);
}

}  // namespace vant

#include "player/props/CogeItems.h"

#include "common/tags.h"
#include "platform/physics.h"

namespace vant {

void CogeItems::onCollisionEnter(const Collision& collision) {
    Object& rider = collision.otherObject();
    if (rider.tag != tags::Player && rider.tag != tags::Boss) rider.setParent(miTransform);
}

}  // namespace vant

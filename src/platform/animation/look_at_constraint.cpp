#include "platform/animation/look_at_constraint.h"

namespace vant {

void LookAtConstraint::advance(float) {
    Object& self = object();
    // When nothing has posed the object since the last frame, the last turn is undone so that turns do not add up.
    if (self.localRotation() != written_) free_ = self.localRotation();
    self.setLocalRotation(free_);

    if (source && weight > 0) {
        const Vec3 direction = normalized(source->position() + offset - self.position());
        const Quat start = self.rotation();
        const Quat goal = direction == Vec3(0) ? start : rotateTowards(start, lookRotation(direction), maxAngle);
        self.setRotation(slerp(start, goal, weight));
    }
    written_ = self.localRotation();
}

}  // namespace vant

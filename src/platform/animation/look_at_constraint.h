#pragma once

#include "platform/animation/staged.h"

namespace vant {

/// Turns its object towards another, on top of whatever animates it.
class LookAtConstraint : public Staged {
public:
    LookAtConstraint() : Staged(Phase::Constraints) {}

    Ref<Object> source;  ///< What it looks at.
    Vec3 offset;         ///< From the source, in world space.
    float weight = 1;    ///< 0 leaves the object as it would be, 1 faces the source.
    float maxAngle = 180;

private:
    void advance(float seconds) override;

    Quat free_;     ///< The local rotation without the constraint.
    Quat written_;  ///< The local rotation that it left last.
};

}  // namespace vant

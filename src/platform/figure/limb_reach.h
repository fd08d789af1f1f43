#pragma once

#include "platform/animation/staged.h"

namespace vant {

/// Where the middle joint of a limb of two bones lies when its end is at `goal`, or as near as it can get.
Vec3 bendPoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendDirection);

/// Bends a limb of two bones, its object and `lower`, so that the tip is at a target. Each bone lies along its own Z.
class LimbReach : public Staged {
public:
    LimbReach() : Staged(Phase::Constraints) {}

    Ref<Object> lower;
    float lowerLength = 1;
    Ref<Object> target;
    Vec3 bendDirection = kUp;  ///< In the world.

private:
    void advance(float seconds) override;
};

}  // namespace vant

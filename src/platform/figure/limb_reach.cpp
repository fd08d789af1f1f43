/*
 * Solves a limb of two bones as a triangle: bendPoint() finds the middle joint from the three side
 * lengths, and LimbReach turns both bones to match, doing nothing without a target.
 */
#include "platform/figure/limb_reach.h"

namespace vant {

Vec3 bendPoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendDirection) {
    const Vec3 direction = normalized(goal - root);
    if (direction == Vec3(0)) return root + normalized(bendDirection) * upperLength;
    const float span = std::clamp(distance(root, goal), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    // By the law of cosines, how far along the line to the goal the bend lies. Lengths 3 and 4
    // with a span of 5 give (25 + 9 - 16) / 10 = 1.8, and `out` is then 2.4.
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float out = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    return root + direction * along + normalized(projectOnPlane(bendDirection, direction)) * out;
}

void LimbReach::advance(float) {
    if (!target) return;
    const Vec3 root = object().position();
    const Vec3 goal = target->position();
    const float upperLength = distance(root, lower->position());
    const Vec3 bend = bendPoint(root, goal, upperLength, lowerLength * lower->scale().z, bendDirection);
    const Vec3 hinge = cross(bendDirection, goal - root);
    object().lookAt(bend, cross(bend - root, hinge));
    // Comes second, since turning the upper bone carries along a `lower` that hangs from it.
    lower->lookAt(goal, cross(goal - bend, hinge));
}

}  // namespace vant

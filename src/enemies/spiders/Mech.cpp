/*
 * Walks a spider on feet that hold their own position while the body moves on. LegRaycast finds
 * the ground under each hip, Mech orders a step when the foot is too far from it, and LegTarget
 * carries the step out and rewrites its position each frame.
 */
#include "enemies/spiders/Mech.h"

#include "platform/physics/queries.h"

namespace vant {

void LegTarget::onWake() { position = object().position(); }

void LegTarget::MoveTo(Vec3 targetPosition) {
    // A step under way keeps its start and progress and only gets a new goal.
    if (!movement) movement = Movement{.FromPosition = position};
    movement->ToPosition = targetPosition;
}

void LegTarget::onFrame() {
    if (movement) {
        const float progress = movement->Progress = clamp01(movement->Progress + frameTime() * stepSpeed);
        position = lerp(movement->FromPosition, movement->ToPosition, progress) + kUp * stepCurve.at(progress);
        if (progress >= 1) {
            movement.reset();
            planted();
        }
    }
    object().setPosition(position);
}

void LegRaycast::onFrame() {
    const std::optional<RayHit> hit = castRay({object().position(), -object().up()});
    grounded = hit.has_value();
    if (!hit) return;
    point = hit->point;
    normal = hit->normal;
}

void Mech::onFrame() {
    for (size_t i = 0; i < legs.size(); ++i) {
        LegTarget& foot = *legs[i].Leg;
        const LegRaycast& ground = *legs[i].Raycast;
        if (!mayMove(i) || !ground.hasGround()) continue;
        if (foot.IsMoving() || distance(foot.Position(), ground.Position()) > stepLength)
            foot.MoveTo(ground.Position());
    }
}

bool Mech::mayMove(size_t index) const {
    const size_t count = legs.size();
    // Adding the count first keeps the unsigned index from going below zero: with 4 legs, leg 0
    // checks 3 and 1.
    return !legs[(index + count - 1) % count].Leg->IsMoving() && !legs[(index + 1) % count].Leg->IsMoving();
}

}  // namespace vant

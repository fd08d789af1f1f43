/*
 * Answers what an enemy can see, by angle and by ray, and paces its alerts.
 */
#include "enemies/shared/sight.h"

#include "common/tags.h"

namespace vant {

namespace {

constexpr float kAlertRearmSeconds = 6;

}  // namespace

bool isInView(const Object& eyes, Vec3 point, float maxAngle) {
    return angleBetween(eyes.forward(), point - eyes.position()) <= maxAngle;
}

Ref<Object> firstInSight(const Object& eyes, Vec3 point, float range, LayerMask layers) {
    // Only objects on the given layers can be hit, so a wall hides the player only if its layer is
    // among them.
    const std::optional<RayHit> hit = castRay({eyes.position(), point - eyes.position()}, range, layers);
    return hit ? &hit->object() : nullptr;
}

bool isPlayerInSight(const Object& eyes, Vec3 point, float range, LayerMask layers) {
    const Ref<Object> seen = firstInSight(eyes, point, range, layers);
    return seen && seen->tag == tags::Player;
}

void turnToFace(Object& enemy, Vec3 point) { enemy.lookAt({point.x, enemy.position().y, point.z}); }

Routine waitBetweenAlerts(float extraSeconds) {
    const float alertTime = gameTime();
    // The two waits add up: with 4 extra seconds the routine ends after about 10.
    co_await until([&] { return gameTime() - alertTime >= extraSeconds; });
    co_await seconds(kAlertRearmSeconds);
}

}  // namespace vant

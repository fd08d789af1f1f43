/*
 * Answers ray, line and sphere queries against the colliders that the physics system holds. Each
 * query visits the colliders that the system offers, leaves out unwanted layers and triggers, then
 * measures the exact shape. The layer matrix calls pass straight on to the same system.
 */
#include "platform/physics/queries.h"

#include "platform/physics/internal/narrow_phase.h"
#include "platform/physics/internal/physics_system.h"

namespace vant {
namespace {

bool isWanted(const ColliderState& collider, LayerMask layers, Triggers triggers) {
    return layers.has(collider.layer) && (triggers == Triggers::Hit || collider.isSolid());
}

}  // namespace

std::optional<RayHit> castRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    const Ray unitRay{ray.origin, normalized(ray.direction)};
    // A zero direction stays zero when normalized, as when castLine gets two equal ends, and hits
    // nothing.
    if (unitRay.direction == Vec3(0)) return {};
    std::optional<RayHit> first;
    physicsSystem().colliders().forEachAlong(unitRay, maxDistance, [&](ColliderState& collider) {
        if (!isWanted(collider, layers, triggers)) return;
        const std::optional<SurfaceHit> hit = intersect(unitRay, maxDistance, collider);
        if (!hit) return;
        first = RayHit{collider.collider, unitRay.at(hit->distance), hit->normal, hit->distance};
        // Each hit shortens the range for the colliders still to come, so the nearest one remains
        // whatever the visiting order.
        maxDistance = hit->distance;
    });
    return first;
}

std::optional<RayHit> castLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return castRay({from, to - from}, distance(from, to), layers, triggers);
}

Refs<Collider> overlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    const btSphereShape sphere(radius);
    Refs<Collider> found;
    // The box only picks candidates; one near its corner can still miss the sphere, so the gap
    // decides.
    physicsSystem().colliders().forEachIn(grown({center, center}, radius), [&](ColliderState& collider) {
        if (isWanted(collider, layers, triggers) && separation(sphere, toBullet(Pose{center}), collider, 0).gap <= 0) {
            found.push_back(collider.collider);
        }
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return PhysicsSystem::stateOf(*collider).id; });
    return found;
}

void setLayersTouch(int first, int second, bool touch) { physicsSystem().setLayersTouch(first, second, touch); }

bool doLayersTouch(int first, int second) { return physicsSystem().doLayersTouch(first, second); }

}  // namespace vant

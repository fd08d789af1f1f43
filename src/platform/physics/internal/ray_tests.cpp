/*
 * Finds where a ray first enters a collider and the normal there, and gives nothing if it misses,
 * starts inside a convex shape or would hit beyond its reach. intersect() takes the ray into the
 * collider's own space, solves boxes, balls and capsules by formula and turns the normal back.
 * Other shapes go to Bullet in world space.
 */
#include "platform/physics/internal/narrow_phase.h"

// Bullet's own ray test of convex shapes is iterative and up to a centimetre out, so the simple shapes are solved here.

namespace vant {
namespace {

using Hit = std::optional<SurfaceHit>;

// The ray is inside from its last entry between two opposite faces to its first exit. With half
// extents of 1, a ray from (-3, 0.5, 0) along +x enters at 2 and leaves at 4, so it hits at 2 with
// the normal (-1, 0, 0).
Hit intersectBox(const Ray& ray, Vec3 half) {
    SurfaceHit entry{-kInfinity, {}};
    float exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        // A ray parallel to two faces never crosses them: it misses if it runs outside them, and
        // otherwise they set no limit.
        if (speed == 0) {
            if (std::abs(ray.origin[axis]) > half[axis]) return {};
            continue;
        }
        const float side = speed > 0 ? -1 : 1;
        const float in = (side * half[axis] - ray.origin[axis]) / speed;
        exit = std::min(exit, (-side * half[axis] - ray.origin[axis]) / speed);
        if (in <= entry.distance) continue;
        entry = {in, {}};
        entry.normal[axis] = side;
    }
    return entry.distance >= 0 && entry.distance <= exit ? Hit(entry) : Hit();
}

/// Where `offset + direction * distance` first is `radius` long. The direction may have any length.
Hit intersectRound(Vec3 offset, Vec3 direction, float radius) {
    const float squaredSpeed = squaredLength(direction);
    if (squaredSpeed == 0) return {};
    const float nearest = -dot(offset, direction) / squaredSpeed;
    const float squaredDepth = radius * radius - squaredLength(offset + direction * nearest);
    if (squaredDepth < 0) return {};
    // Dividing by the squared speed keeps the result in units of the direction given. Offset (-5,
    // 3, 0), direction (2, 0, 0) and radius 5 give nearest 2.5 and depth 4, so the distance is 2.5
    // - 2 = 0.5, at (-4, 3, 0).
    const float distance = nearest - std::sqrt(squaredDepth / squaredSpeed);
    return distance >= 0 ? Hit({distance, normalized(offset + direction * distance)}) : Hit();
}

Hit intersectCapsule(const Ray& ray, const btCapsuleShape& capsule) {
    const float radius = capsule.getRadius(), half = capsule.getHalfHeight();
    Vec3 axis;
    axis[capsule.getUpAxis()] = 1;
    // Needed because the parts are tested one by one: a ray from inside the straight part could
    // still enter an end ball.
    if (distance(ray.origin, axis * std::clamp(dot(ray.origin, axis), -half, half)) < radius) return {};

    Hit first = intersectRound(projectOnPlane(ray.origin, axis), projectOnPlane(ray.direction, axis), radius);
    // The side is solved as an endless cylinder, so hits past its ends are dropped and left to the
    // balls.
    if (first && std::abs(dot(ray.at(first->distance), axis)) > half) first.reset();
    for (const float end : {-half, half}) {
        const Hit cap = intersectRound(ray.origin - axis * end, ray.direction, radius);
        if (cap && (!first || cap->distance < first->distance)) first = cap;
    }
    return first;
}

Hit intersectMesh(const Ray& ray, float reach, ColliderState& collider) {
    const btSphereShape point(1e-3f);
    const btTransform from = toBullet(Pose{ray.origin});
    const bool isHull = collider.shape.exact->isConvex();
    if (isHull && collider.bounds.contains(ray.origin) && separation(point, from, collider, 0).gap < 0) return {};

    // No part of the collider lies farther away than this. An endless reach would give no usable
    // end point for the ray.
    reach = std::min(reach, distance(ray.origin, collider.bounds.center()) + length(collider.bounds.size()));
    const btTransform to = toBullet(Pose{ray.at(reach)});
    btCollisionObject target;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &target, collider.shape.exact.get(), collider.transform, result);
    if (!result.hasHit()) return {};
    return SurfaceHit{result.m_closestHitFraction * reach, normalized(fromBullet(result.m_hitNormalWorld))};
}

}  // namespace

Hit intersect(const Ray& ray, float reach, ColliderState& collider) {
    const btTransform& transform = collider.transform;
    // Only turned and moved, never scaled, so distances along the ray are the same in both spaces.
    const Ray local{fromBullet(transform.invXform(toBullet(ray.origin))),
                    fromBullet(toBullet(ray.direction) * transform.getBasis())};
    const btCollisionShape& shape = *collider.shape.exact;
    Hit hit;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = intersectBox(local, fromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = intersectRound(local.origin, local.direction, static_cast<const btSphereShape&>(shape).getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: hit = intersectCapsule(local, static_cast<const btCapsuleShape&>(shape)); break;
        default: return intersectMesh(ray, reach, collider);
    }
    if (!hit || hit->distance > reach) return {};
    return SurfaceHit{hit->distance, fromBullet(transform.getBasis() * toBullet(hit->normal))};
}

}  // namespace vant

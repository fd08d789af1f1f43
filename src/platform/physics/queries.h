#pragma once

// Questions about the colliders. They see objects where they are now, even if moved earlier in the same frame.

#include <optional>

#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace vant {

/// Every layer but 2, which is for things that rays should pass through.
constexpr LayerMask kDefaultRayLayers = LayerMask::allBut({2});

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The collider's own object.
    Object& object() const { return collider->object(); }
};

/// The first collider along the ray, leaving out those that it starts inside. The direction may have any length.
std::optional<RayHit> castRay(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kDefaultRayLayers,
                              Triggers triggers = Triggers::Hit);
std::optional<RayHit> castLine(Vec3 from, Vec3 to, LayerMask layers = kDefaultRayLayers,
                               Triggers triggers = Triggers::Hit);
/// The colliders that reach into the sphere, oldest first.
Refs<Collider> overlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::all(),
                             Triggers triggers = Triggers::Hit);

/// The layer matrix: whether colliders on the two layers block and sense each other. At first all do. It lasts across
/// scenes, and queries pay it no heed.
void setLayersTouch(int first, int second, bool touch);
bool doLayersTouch(int first, int second);

}  // namespace vant

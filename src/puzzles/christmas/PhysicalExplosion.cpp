/*
 * Pushes every collider's object within Radius away from this one, then removes itself after a
 * short delay.
 */
#include "puzzles/christmas/PhysicalExplosion.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"

namespace vant {
namespace {

constexpr float kLifetime = 0.4f;

}  // namespace

void PhysicalExplosion::DestroyCar() {
    const Vec3 center = object().position();
    for (const Ref<Collider>& collider : overlapSphere(center, Radius)) {
        // An object without a Body gets one here, so that scenery is thrown too.
        collider->object().getOrAdd<Body>().addExplosionForce(Force, center, Radius);
        logInfo("no hay nada?");
    }
    destroy(object(), kLifetime);
}

}  // namespace vant

#include "platform/physics/character_controller.h"

#include "platform/physics/collision.h"
#include "platform/physics/internal/capsule_walk.h"
#include "platform/physics/internal/physics_system.h"
#include "platform/scene.h"

namespace vant {
namespace {

/// Found further than this from where it last moved to, it has been teleported.
constexpr float kTeleportDistance = 0.25f;
/// A move that gets less far than this, against something in the way, is only rounding.
constexpr float kLeastProgress = 2e-4f;

std::vector<Piece> piecesBlocking(const ColliderState& self, const Bounds& region) {
    PhysicsSystem& physics = physicsSystem();
    std::vector<Piece> pieces;
    physics.colliders().forEachIn(region, [&](ColliderState& other) {
        if (!other.isSolid() || !physics.doLayersTouch(self.layer, other.layer)) return;
        if (!other.collider.object().isWithin(self.collider.object())) collectPieces(other, region, pieces);
    });
    return pieces;
}

}  // namespace

void CharacterController::move(Vec3 displacement) {
    if (!isRunning()) return;
    physicsSystem().colliders();
    ColliderState& state = PhysicsSystem::stateOf(*this);
    const auto& capsule = static_cast<const btCapsuleShape&>(*state.shape.exact);
    const float radius = capsule.getRadius();
    const float fullHeight = 2 * (capsule.getHalfHeight() + radius);
    const Vec3 origin = fromBullet(state.transform.getOrigin());

    // After a teleport it starts as a ball and grows, which lifts it out of a floor that it was put into.
    if (distance(origin, lastCenter_) > kTeleportDistance) fittedHeight_ = 0;
    fittedHeight_ = std::min(fittedHeight_, fullHeight);
    Bounds region = grown(Bounds::around(origin, {0, fullHeight, 0}), 2 * radius + length(displacement));
    const Vec3 headroom = kUp * (stepOffset + fullHeight - fittedHeight_);
    region = {region.min - headroom, region.max + headroom};

    CapsuleWalk walk(piecesBlocking(state, region), origin, radius, fittedHeight_,
                     {stepOffset, std::cos(radians(slopeLimit))});
    walk.recover();
    walk.growTo(fullHeight);
    const Vec3 start = walk.progress().center;
    walk.move(displacement);

    const CapsuleWalk::Progress& end = walk.progress();
    const bool isHeld = !end.hits.empty() && distance(start, end.center) < kLeastProgress;
    lastCenter_ = isHeld ? start : end.center;
    fittedHeight_ = walk.height();
    grounded_ = end.isGrounded;
    velocity_ = frameTime() > 0 ? (lastCenter_ - start) / frameTime() : Vec3(0);
    if (distance(start, lastCenter_) > radius) physicsSystem().senseAlong(state, capsule, start, lastCenter_);
    if (lastCenter_ != origin) object().translate(lastCenter_ - origin);

    for (const SweepHit& hit : end.hits) {
        const ControllerHit bump{hit.collider->collider, hit.contact.point, hit.contact.normal,
                                 normalized(displacement)};
        object().broadcast([&](Component& component) { component.onControllerHit(bump); });
    }
}

}  // namespace vant

#include "platform/physics/internal/narrow_phase.h"
#include "platform/physics/internal/physics_system.h"
#include "platform/scene.h"

namespace vant {
namespace {

/// The share of the damping that would stop all bouncing.
constexpr float kDampingRatio = 0.6f;
/// The share of a sideways slip that a tyre takes out in one step.
constexpr float kSideGrip = 0.5f;
/// Metres a second lost each second by a car that is not driven, and the share of its speed lost to the air.
constexpr float kCoastingDrag = 1.5f;
constexpr float kAirDrag = 0.12f;
/// A motor that works against the way the car rolls brakes this much as well, in metres a second each second.
constexpr float kReversingBrake = 6;
/// Tyres push this share of the way from the centre of mass down to the road: the car leans, but cannot roll over.
constexpr float kLeanShare = 0.3f;

}  // namespace

std::vector<PhysicsSystem::WheelPush> PhysicsSystem::driveWheels() {
    std::vector<BodyState*> cars;
    for (const Wheel* wheel : wheels_) {
        const Ref<Body> body = wheel->object().getInParents<Body>();
        cars.push_back(body && body->state_->isSimulated ? body->state_.get() : nullptr);
        if (!cars.back() || wheel->motorTorque == 0) continue;
        cars.back()->rigid.activate();
        cars.back()->lastDrivenStep = step_;
    }
    std::vector<WheelPush> pushes;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        if (!cars[i] || !cars[i]->rigid.isActive()) continue;
        const float carriedMass = cars[i]->rigid.getMass() / float(std::ranges::count(cars, cars[i]));
        if (const auto push = drive(*wheels_[i], *cars[i], carriedMass)) pushes.push_back(*push);
    }
    return pushes;
}

std::optional<PhysicsSystem::WheelPush> PhysicsSystem::drive(Wheel& wheel, BodyState& car, float carriedMass) {
    const Object& hub = wheel.object();
    const Vec3 up = hub.up();
    const float travel = wheel.suspensionTravel;
    const Ray ray{hub.position() + up * travel, -up};
    float reach = 2 * travel + wheel.radius;
    std::optional<SurfaceHit> road;
    colliders_.forEachAlong(ray, reach, [&](ColliderState& other) {
        if (other.body == &car || !other.isSolid() || other.isController) return;
        if (!doLayersTouch(hub.layer(), other.layer)) return;
        if (const auto hit = intersect(ray, reach, other)) reach = (road = hit)->distance;
    });
    wheel.grounded_ = road.has_value();
    wheel.lift_ = std::min(travel, travel + wheel.radius - reach);
    if (!road) return {};

    Vec3 lever = ray.at(reach) - fromBullet(car.rigid.getCenterOfMassPosition());
    lever -= up * dot(lever, up) * (1 - kLeanShare);
    const Vec3 velocity = fromBullet(car.rigid.getVelocityInLocalPoint(toBullet(lever)));
    const Vec3 heading = hub.rotation() * euler(0, wheel.steerAngle, 0) * kForward;
    const Vec3 ahead = normalized(projectOnPlane(heading, road->normal));
    const Vec3 aside = cross(road->normal, ahead);
    const float speed = dot(velocity, ahead);
    wheel.rollAngle_ = wrap(wheel.rollAngle_ + degrees(speed * kPhysicsStepSeconds / wheel.radius), 360);

    // From here on everything is per kilogram carried. The spring holds the car's weight with the hub at rest.
    const float stiffness = length(kGravity) / travel;
    const float damping = 2 * kDampingRatio * std::sqrt(stiffness);
    const float load = std::max(0.0f, stiffness * (travel + wheel.lift_) - damping * dot(velocity, road->normal));

    const float motor = wheel.motorTorque / wheel.radius / carriedMass;
    float braking = wheel.brakeTorque / wheel.radius / carriedMass + kAirDrag * std::abs(speed);
    if (car.lastDrivenStep != step_) braking += kCoastingDrag;
    if (motor * speed < 0) braking += kReversingBrake;
    // Tyres also hold against the slope, or a parked car would creep.
    const Vec3 slip = velocity * kSideGrip / kPhysicsStepSeconds + fromBullet(car.rigid.getGravity());
    const Vec3 traction = ahead * (motor - std::clamp(dot(slip, ahead), -braking, braking)) - aside * dot(slip, aside);
    const Vec3 push = road->normal * load + clampLength(traction, wheel.grip * load);
    return WheelPush{&car.rigid, toBullet(push * carriedMass), toBullet(lever)};
}

}  // namespace vant

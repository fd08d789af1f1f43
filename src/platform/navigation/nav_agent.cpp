#include "platform/navigation/nav_agent.h"

#include "platform/navigation/internal/corridor.h"
#include "platform/navigation/internal/navigation_system.h"
#include "platform/scene.h"

namespace vant {
namespace {

/// Its object has been moved from outside when it is further than this from where the agent left it.
constexpr float kMovedDistance = 1e-3f;
/// The most of its speed that goes into giving way. The rest always takes it on, so agents cannot block each other.
constexpr float kSidestepShare = 0.6f;
/// A fast agent may pass several corners in one frame.
constexpr int kMostCornersInAFrame = 8;
/// Braking never slows it below this, so that it does arrive.
constexpr float kCreepSpeed = 0.2f;

}  // namespace

NavAgent::NavAgent() : corridor_(std::make_unique<Corridor>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::onEnable() {
    knownMeshVersion_ = 0;
    navigationSystem().add(*this);
}

void NavAgent::onDisable() {
    navigationSystem().remove(*this);
    resetPath();
    onMesh_ = false;
}

Vec3 NavAgent::feet() const { return object().position() - kUp * baseOffset; }

bool NavAgent::knowsItsPlace() const {
    return knownMeshVersion_ == navigationSystem().meshVersion() && distance(feet(), knownFeet_) <= kMovedDistance;
}

bool NavAgent::locate() {
    if (!isRunning()) return false;
    NavigationSystem& navigation = navigationSystem();
    const NavMesh* mesh = navigation.mesh();
    if (knowsItsPlace()) return onMesh_;

    knownMeshVersion_ = navigation.meshVersion();
    knownFeet_ = feet();
    const std::optional<MeshPlace> place = mesh ? mesh->nearest(knownFeet_, kPathEndReach, areaMask) : std::nullopt;
    onMesh_ = place.has_value();
    if (place) {
        corridor_->standAt(*place);
        strayOffset_ = knownFeet_ - place->position;
    }
    if (hasPath_) plan();
    return onMesh_;
}

bool NavAgent::plan() {
    const NavMesh* mesh = navigationSystem().mesh();
    const std::optional<MeshPlace> goal =
        onMesh_ ? mesh->nearest(*destination_, kPathEndReach, areaMask) : std::nullopt;
    const Route route = goal ? mesh->route(corridor_->place(), *goal, areaMask) : Route{};
    status_ = route.status;
    if (status_ == PathStatus::Invalid) {
        dropPath();
        return false;
    }
    destinationOnMesh_ = goal->position;
    corridor_->follow(*mesh, route);
    hasPath_ = true;
    return true;
}

void NavAgent::dropPath() {
    hasPath_ = false;
    pace_ = 0;
    velocity_ = {};
}

bool NavAgent::setDestination(Vec3 target) {
    if (!isRunning()) return false;
    // Without its old path, so that this is not planned again for nothing.
    hasPath_ = false;
    locate();
    destination_ = destinationOnMesh_ = target;
    return plan();
}

Vec3 NavAgent::destination() const { return destination_ ? destinationOnMesh_ : object().position(); }

void NavAgent::resetPath() {
    dropPath();
    status_ = PathStatus::Complete;
}

bool NavAgent::warp(Vec3 position) {
    resetPath();
    object().setPosition(position);
    if (!isRunning()) return true;
    if (!locate()) return false;
    strayOffset_ = {};
    placeObject();
    return true;
}

float NavAgent::remainingDistance() const { return hasPath_ ? corridor_->remainingDistance() : 0; }

Vec3 NavAgent::steeringTarget() const { return hasPath_ ? corridor_->nextCorner() : object().position(); }

Vec3 NavAgent::velocity() const { return stopped || speed <= 0 ? Vec3(0) : velocity_; }

void NavAgent::setVelocity(Vec3 velocity) {
    if (!hasPath_) return;
    velocity_ = velocity;
    pace_ = length(velocity);
}

bool NavAgent::isOnMesh() const { return areaUnderfoot() != 0; }

AreaMask NavAgent::areaUnderfoot() const {
    const NavMesh* mesh = isRunning() ? navigationSystem().mesh() : nullptr;
    if (!mesh) return 0;
    if (knowsItsPlace()) return onMesh_ ? mesh->areaOf(corridor_->place().polygon) : 0;
    const std::optional<MeshPlace> place = mesh->nearest(feet(), kPathEndReach, areaMask);
    return place ? mesh->areaOf(place->polygon) : 0;
}

void NavAgent::walk(float seconds) {
    if (!locate() || !hasPath_) return;
    const float wayLeft = corridor_->remainingDistance() - stoppingDistance;
    if (wayLeft <= 0) return dropPath();
    if (stopped || speed <= 0) return setVelocity({});
    if (isWaitingForWay()) {
        pace_ = 0;
        return setVelocity({});
    }

    pace_ = std::min(pace_ + acceleration * seconds, speed);
    if (autoBraking) pace_ = std::min(pace_, std::max(kCreepSpeed, std::sqrt(2 * acceleration * wayLeft)));
    const Vec3 start = knownFeet_;
    // A hair further than needed, so that it ends up within its stopping distance and not on the rim of it.
    advance(std::min(pace_ * seconds, wayLeft + kMovedDistance));
    strayOffset_ = moveTowards(strayOffset_, {}, pace_ * seconds);
    placeObject();
    velocity_ = (knownFeet_ - start) / seconds;

    if (autoRotation && flat(velocity_) != Vec3(0)) {
        object().setRotation(rotateTowards(object().rotation(), lookRotation(flat(velocity_)), turnSpeed * seconds));
    }
    if (corridor_->remainingDistance() <= stoppingDistance) dropPath();
}

bool NavAgent::isWaitingForWay() const {
    if (!givesWayTo) return false;
    const Vec3 toHim = flat(givesWayTo->position() - feet());
    const Vec3 ahead = flat(corridor_->nextCorner() - corridor_->place().position);
    return length(toHim) < clearance && dot(toHim, ahead) > 0;
}

void NavAgent::advance(float way) {
    NavigationSystem& navigation = navigationSystem();
    NavMesh& mesh = *navigation.mesh();
    corridor_->straighten(mesh, areaMask);
    for (int i = 0; i < kMostCornersInAFrame && way > 0 && corridor_->remainingDistance() > 0; ++i) {
        const Vec3 toCorner = flat(corridor_->nextCorner() - corridor_->place().position);
        const Vec3 heading = normalized(toCorner);
        const float leg = std::min(way, length(toCorner));
        // It gives way less and less as it nears the corner, or it would circle round it.
        const float aside = navigation.sidestep(*this, heading) * kSidestepShare * clamp01(length(toCorner) - leg);
        corridor_->moveBy(mesh, (heading * std::sqrt(1 - aside * aside) + cross(kUp, heading) * aside) * leg, areaMask);
        way -= leg;
    }
}

void NavAgent::placeObject() {
    object().setPosition(corridor_->place().position + strayOffset_ + kUp * baseOffset);
    knownFeet_ = feet();
}

}  // namespace vant

/*
 * Each frame first looks at the obstacles and then walks the agents. Changes to holes are only
 * noted as they happen; `mesh()` applies them when somebody next asks for the mesh, and raises the
 * version if it changed. Agents compare that version with the one they remember to learn that they
 * must find their place and plan again.
 */
#include "platform/navigation/internal/navigation_system.h"

#include <utility>

#include "platform/scene.h"

namespace vant {
namespace {

/// An obstacle that has moved cuts its new hole after standing still for this long.
constexpr float kSettleSeconds = 0.1f;
/// Agents begin to give way this far before they would touch.
constexpr float kLookAhead = 1.5f;
constexpr float kStoreyGap = 1.5f;
/// Somebody dead ahead counts as on the left, so that two who meet both keep right.
constexpr float kKeepRightBias = 0.05f;

/// For a box that is tipped over, the upright one around it.
Footprint footprintOf(const NavObstacle& obstacle) {
    // The yaw is taken out of the rotation first, so only the tilt widens the box: one of 1 x 2 x
    // 1 tipped 90 degrees about its x axis becomes 1 x 1 x 2.
    const Object& object = obstacle.object();
    const float yaw = object.angles().y;
    const Mat4 tilt = composeMatrix({}, euler(0, -yaw, 0) * object.rotation(), object.scale());
    const Vec3 size = Bounds::around({}, obstacle.size).transformed(tilt).size();
    return Footprint::of(object.pointToWorld(obstacle.center), size, yaw);
}

}  // namespace

void NavigationSystem::run(Phase phase) {
    if (phase != Phase::Agents || frameTime() <= 0) return;
    watchMovingObstacles();
    for (NavAgent* agent : agents_) agent->walk(frameTime());
}

void NavigationSystem::install(NavMesh& mesh) {
    mesh_ = &mesh;
    holesChanged_ = true;
    ++meshVersion_;
}

void NavigationSystem::uninstall(const NavMesh& mesh) {
    // A mesh that has already been replaced must not take its successor with it.
    if (mesh_ == &mesh) mesh_ = nullptr;
    ++meshVersion_;
}

void NavigationSystem::remove(NavObstacle& obstacle) {
    std::erase_if(obstacles_, [&](const ObstacleState& state) { return state.obstacle == &obstacle; });
    holesChanged_ = true;
}

NavMesh* NavigationSystem::mesh() {
    for (ObstacleState& state : obstacles_) {
        // Only a switch of `carving` gets past here, or a new obstacle that carves, which thus has
        // its hole without waiting to settle.
        if (state.obstacle->carving == state.hole.has_value()) continue;
        state.hole = state.obstacle->carving ? std::optional(footprintOf(*state.obstacle)) : std::nullopt;
        holesChanged_ = true;
    }
    // The flag is cleared only when there is a mesh to take the holes.
    if (mesh_ && std::exchange(holesChanged_, false)) {
        std::vector<Footprint> holes;
        for (const ObstacleState& state : obstacles_) {
            if (state.hole) holes.push_back(*state.hole);
        }
        if (mesh_->setHoles(std::move(holes))) ++meshVersion_;
    }
    return mesh_;
}

void NavigationSystem::watchMovingObstacles() {
    for (ObstacleState& state : obstacles_) {
        const NavObstacle& obstacle = *state.obstacle;
        const ObstacleState::Shape shape{obstacle.object().poseVersion(), obstacle.size, obstacle.center};
        if (std::exchange(state.shape, shape) != shape) {
            state.lastSeen = footprintOf(obstacle);
            state.stillSeconds = 0;
        }
        state.stillSeconds += frameTime();
        // The frame of the last move counts too: at 0.04 s a frame, the third one reaches 0.12 and
        // moves the hole.
        if (!state.hole || state.stillSeconds < kSettleSeconds || *state.hole == state.lastSeen) continue;
        state.hole = state.lastSeen;
        holesChanged_ = true;
    }
}

float NavigationSystem::sidestep(const NavAgent& agent, Vec3 heading) const {
    const Vec3 right = cross(kUp, heading);
    float urge = 0;
    const auto giveWayTo = [&](Vec3 position, float radius) {
        const Vec3 offset = position - agent.knownFeet_;
        const float room = agent.radius + radius;
        const float ahead = dot(offset, heading), aside = dot(offset, right);
        if (std::abs(offset.y) > kStoreyGap || std::abs(aside) >= room) return;
        if (ahead < -room / 2 || ahead > room + kLookAhead) return;
        // With a room of 0.7, somebody 0.35 to the right adds -1, and one dead ahead adds 2, which
        // the clamp below cuts to 1.
        urge += (aside < kKeepRightBias ? 2.0f : -2.0f) * (1 - std::abs(aside) / room);
    };
    for (const NavAgent* other : agents_) {
        if (other != &agent && other->onMesh_) giveWayTo(other->knownFeet_, other->radius);
    }
    for (const ObstacleState& state : obstacles_) {
        // Paths already go round a hole, so only obstacles without one count, each as a circle
        // through its corners.
        if (!state.hole) giveWayTo(state.lastSeen.center, length(flat(state.lastSeen.halfSize)));
    }
    return std::clamp(urge, -1.0f, 1.0f);
}

}  // namespace vant

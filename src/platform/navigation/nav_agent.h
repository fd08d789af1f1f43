#pragma once

#include <memory>

#include "platform/navigation/nav_queries.h"
#include "platform/scene/component.h"

namespace vant {

class Corridor;

/// Walks its object over the navigation mesh. Paths are computed at once, so none is ever pending, and there are no
/// links off the mesh. Disabling it drops its path; while disabled it ignores all orders but a warp.
class NavAgent : public PlatformComponent {
public:
    float speed = 3.5f;
    float acceleration = 8;
    float turnSpeed = 360;  ///< Degrees a second.
    /// This near to the end of its path it stops and drops the path, keeping its destination and status.
    float stoppingDistance = 0;
    /// The room that it likes to have when passing others. They never block it.
    float radius = 0.35f;
    /// How far its object is above the ground.
    float baseOffset = 0;
    AreaMask areaMask = kAllAreas;
    /// It stands still, and keeps its path.
    bool stopped = false;
    /// It slows down towards the end of its path.
    bool autoBraking = true;
    /// It turns its object the way it goes.
    bool autoRotation = true;
    /// Somebody that it never walks into: it waits while he stands within `clearance` of it on its way ahead.
    Ref<Object> givesWayTo;
    float clearance = 1;

    NavAgent();
    ~NavAgent() override;

    /// False when that gives no path at all.
    bool setDestination(Vec3 target);
    /// The last one set, moved onto the mesh; before the first, where the agent is.
    Vec3 destination() const;
    /// Drops the path and makes the status complete.
    void resetPath();
    /// Puts it there and drops its path. An enabled agent lands on the mesh; false if there is none near.
    bool warp(Vec3 position);

    bool hasPath() const { return hasPath_; }
    PathStatus pathStatus() const { return status_; }
    /// Along the path; 0 without one.
    float remainingDistance() const;
    /// The next corner of its path; without one, where the agent is.
    Vec3 steeringTarget() const;
    /// Exactly zero while it is stopped, has no speed or has no path.
    Vec3 velocity() const;
    /// Sets the pace from which it speeds up; it only ever moves along its path.
    void setVelocity(Vec3 velocity);

    /// False while it is disabled.
    bool isOnMesh() const;
    /// The mask of the area that it stands on; 0 off the mesh.
    AreaMask areaUnderfoot() const;

private:
    friend class NavigationSystem;

    void onEnable() override;
    void onDisable() override;

    Vec3 feet() const;
    bool knowsItsPlace() const;
    /// Catches up with changes to the mesh and to its object's position. False when it is off the mesh.
    bool locate();
    bool plan();
    void dropPath();
    void walk(float seconds);
    bool isWaitingForWay() const;
    void advance(float way);
    void placeObject();

    std::unique_ptr<Corridor> corridor_;
    std::optional<Vec3> destination_;
    Vec3 destinationOnMesh_;
    /// Where its feet were when it last looked, and the state of the mesh at that time.
    Vec3 knownFeet_;
    uint32_t knownMeshVersion_ = 0;
    /// From its place on the mesh to its object. It shrinks as the agent walks, so that it never jumps.
    Vec3 strayOffset_;
    Vec3 velocity_;
    float pace_ = 0;
    PathStatus status_ = PathStatus::Complete;
    bool hasPath_ = false;
    bool onMesh_ = false;
};

}  // namespace vant

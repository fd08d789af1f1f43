#pragma once

#include <optional>

#include "platform/curve.h"
#include "platform/scene.h"

namespace vant {

/// A spider's foot, which stays planted until it is told to step.
class LegTarget : public Component {
public:
    struct Movement {
        float Progress = 0;
        Vec3 FromPosition;
        Vec3 ToPosition;
    };

    float stepSpeed = 5;  ///< Steps a second.
    Curve stepCurve;      ///< The foot's lift over a step.
    Vec3 position;
    std::optional<Movement> movement;
    Event<> planted;

    Vec3 Position() const { return position; }
    bool IsMoving() const { return movement.has_value(); }
    void MoveTo(Vec3 targetPosition);

private:
    void onWake() override;
    void onFrame() override;
};

/// Finds the ground under a spider's hip.
class LegRaycast : public Component {
public:
    bool hasGround() const { return grounded; }
    Vec3 Position() const { return point; }
    Vec3 Normal() const { return normal; }

private:
    void onFrame() override;

    bool grounded = false;
    Vec3 point;
    Vec3 normal;
};

/// Walks a spider's legs: one steps when it has fallen behind and both its neighbours are planted.
class Mech : public Component {
public:
    struct LegData {
        Ref<LegTarget> Leg;
        Ref<LegRaycast> Raycast;
    };

    std::vector<LegData> legs;  ///< In order around the body.
    float stepLength = 0.75f;

private:
    void onFrame() override;
    bool mayMove(size_t index) const;
};

}  // namespace vant

#pragma once

#include "platform/curve.h"
#include "platform/scene.h"

namespace vant {

class Camera;
class CubeManager;
class MeshRenderer;

/// A car of the car-park puzzle, which slides between two places when the others leave it room.
class MovingCube : public Component {
public:
    enum class RequiredPosition { MustBeAtA, MustBeAtB, CanBeAnywhere };

    /// Where another car has to be for this one to move.
    struct CubeDependency {
        Ref<MovingCube> targetCube;
        RequiredPosition requiredPosition = RequiredPosition::MustBeAtA;
        std::string description;
    };

    Ref<Object> positionA, positionB;
    float moveSpeed = 2;  ///< Slides a second.
    Curve moveCurve{{0, 0}, {1, 1}};
    bool startAtPositionA = true;
    std::vector<CubeDependency> movementDependencies;
    Ref<CubeManager> cubeManager;
    bool isAtPositionA = true;  ///< Or on its way there.
    bool isMoving = false;
    Ref<Camera> mainCamera;
    Ref<MeshRenderer> cubeRenderer;

    /// Starts a slide if it can.
    bool MoveCube();
    /// Tells the player when it cannot.
    bool CheckIfCanMove() const;
    /// Logs why it cannot.
    bool CanMove() const;
    void ForceMoveTo(bool moveToA);
    std::string GetDependencyInfo() const;
    void SetCubeManager(Ref<CubeManager> manager) { cubeManager = manager; }
    bool IsAtPositionA() const { return isAtPositionA; }
    bool IsMoving() const { return isMoving; }

private:
    void onFirstFrame() override;
    Routine slideTo(Pose target);
    const CubeDependency* firstUnmetDependency() const;
};

}  // namespace vant

/*
 * Slides a cube between two places, provided that the cubes it depends on stand where they must.
 * MoveCube refuses while a slide runs, a place is missing or a dependency is unmet; otherwise it
 * starts slideTo and flips isAtPositionA at once. From then on the flag names the destination, so
 * cubes that depend on this one already count it as arrived. CheckIfCanMove and CanMove ask the
 * same question through firstUnmetDependency and differ in whom they tell.
 */
#include "puzzles/christmas/MovingCube.h"

#include "platform/renderer/camera.h"
#include "platform/renderer/mesh_renderer.h"
#include "puzzles/christmas/CubeManager.h"
#include "puzzles/shared/game_access.h"
#include "puzzles/shared/over_seconds.h"

namespace vant {
namespace {

using Required = MovingCube::RequiredPosition;

constexpr char kBlockedHint[] = "Santa/puzcar2";

const char* nameOf(Required position) {
    switch (position) {
        case Required::MustBeAtA: return "MustBeAtA";
        case Required::MustBeAtB: return "MustBeAtB";
        default: return "CanBeAnywhere";
    }
}

// Needs a targetCube unless the cube can be anywhere. For MustBeAtB and a cube at B, both sides of
// the comparison are false, so it is met.
bool isMet(const MovingCube::CubeDependency& dependency) {
    if (dependency.requiredPosition == Required::CanBeAnywhere) return true;
    return dependency.targetCube->IsAtPositionA() == (dependency.requiredPosition == Required::MustBeAtA);
}

}  // namespace

void MovingCube::onFirstFrame() {
    mainCamera = mainOrFirstCamera();
    cubeRenderer = object().get<MeshRenderer>();
    isAtPositionA = startAtPositionA;
    if (const Ref<Object> place = startAtPositionA ? positionA : positionB) object().setPose(place->pose());
}

bool MovingCube::MoveCube() {
    if (isMoving) return false;
    if (!positionA || !positionB) {
        logWarning("Posiciones no asignadas en {}!", object().name);
        return false;
    }
    if (!CheckIfCanMove()) {
        showHint(kBlockedHint);
        return false;
    }
    // The target is picked before the flag flips on the next line; the other way round, the cube
    // would slide to where it already is.
    start(slideTo((isAtPositionA ? positionB : positionA)->pose()));
    isAtPositionA = !isAtPositionA;
    showHint("Santa/puzcar1");
    return true;
}

Routine MovingCube::slideTo(Pose target) {
    isMoving = true;
    playSound("movecar");
    const Pose from = object().pose();
    // A moveSpeed of 2 makes the slide last half a second.
    co_await overSeconds(1 / moveSpeed, [&](float share) {
        const float way = moveCurve.at(share);
        object().setPose({lerp(from.position, target.position, way), lerp(from.rotation, target.rotation, way)});
    });
    object().setPose(target);
    // Cleared before the manager is told, so that it finds this cube at rest and able to move
    // again.
    isMoving = false;
    if (cubeManager) cubeManager->OnCubeFinishedMoving();
}

const MovingCube::CubeDependency* MovingCube::firstUnmetDependency() const {
    for (const CubeDependency& dependency : movementDependencies) {
        if (!dependency.targetCube) {
            // An entry without a cube is logged and then passed over, so it never blocks the move.
            logWarning("Dependencia con cubo null en {}", object().name);
        } else if (!isMet(dependency)) {
            return &dependency;
        }
    }
    return nullptr;
}

bool MovingCube::CheckIfCanMove() const {
    if (!firstUnmetDependency()) return true;
    showHint(kBlockedHint);
    return false;
}

bool MovingCube::CanMove() const {
    const CubeDependency* unmet = firstUnmetDependency();
    if (!unmet) return true;
    logInfo("❌ Dependencia no satisfecha: {0} - {1} debe estar en {2}", unmet->description,
            unmet->targetCube->object().name, nameOf(unmet->requiredPosition));
    return false;
}

void MovingCube::ForceMoveTo(bool moveToA) {
    // Goes through MoveCube, so the dependencies still apply and the move can be refused.
    if (!isMoving && isAtPositionA != moveToA) MoveCube();
}

std::string MovingCube::GetDependencyInfo() const {
    if (movementDependencies.empty()) return "Sin dependencias - siempre movible";
    // CanMove also logs the first unmet dependency, so asking for this text can write to the log.
    const char* mark = CanMove() ? "✅" : "❌";
    std::string info = "Dependencias:\n";
    for (const CubeDependency& dependency : movementDependencies) {
        if (!dependency.targetCube) continue;
        info += fmt::format("{0} {1} debe estar en {2}\n", mark, dependency.targetCube->object().name,
                            nameOf(dependency.requiredPosition));
    }
    return info;
}

}  // namespace vant

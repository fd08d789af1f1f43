/*
 * Sets an outline's width from a repeating check that runs while the mesh is visible to the
 * renderer. The camera is looked up a second after enabling, and until then enabledSystem keeps
 * the checks from touching it.
 */
#include "puzzles/effects/OutlineVisible.h"

#include "platform/renderer/camera.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/renderer/outline.h"
#include "player/camera/CamController.h"

namespace vant {
namespace {

constexpr float kCameraLookUpDelay = 1;
constexpr float kFirstCheckDelay = 0.1f, kCheckPeriod = 0.2f;

// Viewport coordinates run from 0 to 1, so this accepts the middle half, without its edges.
bool isInMiddle(float viewportCoordinate) { return viewportCoordinate > 0.25f && viewportCoordinate < 0.75f; }

}  // namespace

void OutlineVisible::onFirstFrame() {
    myMesh = object().get<MeshRenderer>();
    outline = object().get<Outline>();
    if (outline) {
        outline->width = 0;
    } else {
        logWarning("⚠️ {} no tiene componente Outline!", object().name);
    }
}

void OutlineVisible::onEnable() { callLater("findCamera", kCameraLookUpDelay, &OutlineVisible::findCamera); }

void OutlineVisible::findCamera() {
    ourCamera = CamController::instance->object().get<Camera>();
    enabledSystem = true;
}

void OutlineVisible::onBecameVisible() {
    visible = true;
    callRepeating("MyUpdate", kFirstCheckDelay, kCheckPeriod, &OutlineVisible::MyUpdate);
}

void OutlineVisible::onBecameInvisible() {
    visible = false;
    // Ends the repeating check, which onBecameVisible starts afresh.
    cancelAllCalls();
}

void OutlineVisible::MyUpdate() {
    if (!enabledSystem || !outline) return;
    // The checks go on while the component is off, which is how the player's option to have no hints arrives here.
    centered = enabled && visible && isNearAndCentered();
    outline->width = centered ? outlineWidth : 0;
}

bool OutlineVisible::isNearAndCentered() const {
    const Vec3 position = myMesh->object().position();
    // A distance equal to the limit is already too far.
    if (distance(ourCamera->object().position(), position) >= distancia) return false;
    const Vec3 inView = ourCamera->worldToViewport(position);
    // A point behind the camera can also project into the middle, so its depth must be tested too.
    return isInMiddle(inView.x) && isInMiddle(inView.y) && inView.z >= 0;
}

}  // namespace vant

/*
 * Sweeps a camera's yaw back and forth, and lets a timed stare interrupt it.
 */
#include "puzzles/effects/RotateCamera.h"

#include "flow/game/GameGestor.h"
#include "player/camera/CamController.h"

namespace vant {
namespace {

constexpr float kStareSeconds = 4;

}  // namespace

void RotateCamera::onFirstFrame() {
    rot = camTransform->rotation();
    localEulerAngles = camTransform->localAngles();
}

void RotateCamera::onFrame() {
    if (!isRecording) return;
    // For a range of -30 to 30, a travel of 70 folds back to 50 and gives a yaw of 20. The clock
    // runs on during a stare, so the sweep does not resume where it stopped.
    localEulerAngles.y = rotationRange.x + pingPong(gameTime() * rotationSpeed, rotationRange.y - rotationRange.x);
    camTransform->setLocalAngles(localEulerAngles);
}

void RotateCamera::LookAtPlayer() {
    isRecording = false;
    const CamController& view = *GameGestor::Instance->miCamara;
    camTransform->lookAt(view.object().position());
    callLater("Restart", kStareSeconds, &RotateCamera::Restart);
}

void RotateCamera::Restart() {
    camTransform->setRotation(rot);
    isRecording = true;
}

}  // namespace vant

#include "player/camera/CameraShake.h"

#include "flow/game/GameGestor.h"
#include "platform/random.h"
#include "player/camera/CamController.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

void CameraShake::TriggerShake(float duration, float amount) {
    shakeDuration = duration;
    shakeAmount = amount;
    CamController::instance->canLook = false;
}

void CameraShake::onEnable() { originalPos = camTransform->localPosition(); }

void CameraShake::onFrame() {
    if (shakeDuration > 0) {
        if (!isShaking) {
            originalPos = camTransform->localPosition();
            setShaking(true);
        }
        camTransform->setLocalPosition(originalPos + chance().insideUnitSphere() * shakeAmount);
        shakeDuration -= frameTime() * decreaseFactor;
    } else if (isShaking) {
        shakeDuration = 0;
        camTransform->setLocalPosition(originalPos);
        setShaking(false);
    }
}

void CameraShake::setShaking(bool shaking) {
    isShaking = shaking;
    // A catch during the shake has frozen the player for the death that follows, and it is not the shake's to undo.
    if (!shaking && GameGestor::Instance && GameGestor::Instance->deathHoldsControl()) return;
    if (CamController::instance) CamController::instance->canLook = !shaking;
    playerControl->playerFrozen = shaking;
}

}  // namespace vant

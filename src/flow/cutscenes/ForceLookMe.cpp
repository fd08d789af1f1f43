/*
 * Pulls the player's view to a point for a set time. onFrame uses up the delay first, then the
 * gaze, and finally ends the cutscene and disables itself; forceLookAt does not enable it again.
 */
#include "flow/cutscenes/ForceLookMe.h"

#include "flow/game/GameGestor.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

void ForceLookMe::forceLookAt(float gazeDurationInSeconds, float focusChangeLerpFactor, float delayInSeconds) {
    gazeCounter = gazeDurationInSeconds;
    focusLerpFactor = focusChangeLerpFactor;
    delayCounter = delayInSeconds;
    currentFocusPosition = TarniPlayer::Instance->object().get<ControlPlayer>()->GetCurrentPlayerFocalPoint();
}

void ForceLookMe::onFrame() {
    if (gazeCounter <= 0) return;
    if (delayCounter > 0) {
        delayCounter -= frameTime();
        return;
    }
    const Vec3 target = myPos ? myPos->position() : object().position();
    // Covers a share of the remaining distance: factor 5 with a frame of 0.02 seconds closes a
    // tenth of it.
    currentFocusPosition = lerp(currentFocusPosition, target, focusLerpFactor * frameTime());
    CamController::instance->LookAtPosition(currentFocusPosition);

    gazeCounter -= frameTime();
    if (gazeCounter > 0) return;
    GameGestor::Instance->FinCutScene();
    enabled = false;
}

}  // namespace vant

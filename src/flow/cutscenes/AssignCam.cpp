/*
 * Fetches the camera rig each time the object is enabled, binds it to the director's camera tracks
 * and starts playback; a director without such a track is not told to play.
 */
#include "flow/cutscenes/AssignCam.h"

#include "flow/game/GameGestor.h"
#include "platform/cutscene.h"
#include "player/camera/CamController.h"

namespace vant {

void AssignCam::onEnable() {
    mBrain = CamController::instance->object().get<CameraRig>();
    SetCMBrain();
}

void AssignCam::SetCMBrain() {
    for (const std::string& track : mDirector->trackNames()) {
        if (track != Cutscene::kCameraTrack) continue;
        mDirector->bind(track, *mBrain);
        mBrain->enabled = true;
        mDirector->play();
    }
}

void AssignCam::FraseString(const std::string& frase) { GameGestor::Instance->SacaTexto(frase); }

}  // namespace vant

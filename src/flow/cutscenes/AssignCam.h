#pragma once

#include "platform/scene.h"

namespace vant {

class CameraRig;
class CutscenePlayer;

/// Plays a cutscene through the player's camera as soon as its object is switched on.
class AssignCam : public Component {
public:
    Ref<CameraRig> mBrain;
    Ref<CutscenePlayer> mDirector;

    /// Binds the camera rig to each camera track and plays.
    void SetCMBrain();
    /// Shows a subtitle.
    void FraseString(const std::string& frase);

private:
    void onEnable() override;
};

}  // namespace vant

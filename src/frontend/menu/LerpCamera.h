#pragma once

#include "platform/scene.h"

namespace vant {

/// Glides the main menu's camera from one view to another.
class LerpCamera : public Component {
public:
    Ref<Object> posMascaras, posSettings, posPartida, posHunter, posDornS, posJoker, posRobot;
    float tiempo = 0;  ///< Seconds that a glide takes.
    Ref<Object> miTrans;

    /// Glides to that anchor.
    void SoyLerHacia(Ref<Object> destino);

private:
    void onWake() override;
    Routine MoveToPosition(Ref<Object> newLocalTarget, float time);
};

}  // namespace vant

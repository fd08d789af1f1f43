#pragma once

#include "enemies/machine/StateController.h"

namespace vant {

/// The mind of a robot vacuum: it thinks every frame and never kills.
class MiniStateController : public StateController {
public:
    bool maiActive = false;
    Ref<State> miPAtrol;
    float mangularSpeed = 5;
    Vec3 posIni;
    Quat iniRota;

    /// Sets it going.
    void mySetupAI();
    /// Parks it at its start.
    void FinRombas();
    /// The player has bumped into it: it pauses for 3 s.
    void Choque();

private:
    void onWake() override;
    void onFrame() override;
    void onLateFrame() override;
    Routine recoverFromBump();
};

}  // namespace vant

#pragma once

#include "enemies/bosses/JumpscareController.h"

namespace vant {

class Animator;

/// The lord's catch.
class JumpLord : public JumpscareController {
public:
    Ref<Object> camaraEnfoca;  ///< Where the camera sits during the catch.
    Ref<Object> mirame;
    EnemyStats stats1, stats2, stats3, stats4;  ///< For difficulties 0 to 3.
    Ref<Animator> cam1;

    Ref<Object> player, gameCamera;
    Ref<StateController> mCtroler;
    Vec3 oldCameraEnfoca;

    void Jumpscare1() override;
    /// The hum of his grip.
    void PlayZumbido();
    /// The sound of his blow.
    void Golpe();
    void FinKill();

private:
    void onFirstFrame() override;
    Routine SecuenciaAtaque();
};

}  // namespace vant

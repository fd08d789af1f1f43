#pragma once

#include "enemies/bosses/JumpscareController.h"

namespace vant {

class Camera;
class ParticleEmitter;

/// Marks the Christmas boss for the level's manager.
class SantaAI : public Component {};

/// The Christmas boss: his catch, his ice shield and his burning.
class JumpSanta : public JumpscareController {
public:
    Ref<Object> posMainCam;  ///< Where the camera flies during the catch.
    Ref<Camera> camDeadCamera;
    std::vector<EnemyStats> statsBoss;                       ///< By difficulty.
    Ref<Object> blocksFisica;                                ///< The colliders of the camera's fall.
    Refs<Object> Hielo;                                      ///< The pieces of the shield.
    Ref<Object> martillo;                                    ///< The hammer that he drops.
    Ref<Object> partisNieve, partisArdiendo, partisQuemado;  ///< Snow, fire and smoke.
    Template rompehielo;                                     ///< The shield shattering.
    Ref<Object> posRompeHielo;
    Ref<ParticleEmitter> partis, partis2, partis3;  ///< The shield forming.
    RagDollJoints ragdollJoints;

    Ref<StateController> mCtroler;
    Ref<Object> gameCamera;
    Ref<Body> rbCameraFall;
    bool escudoActive = false;
    float configDuracionEscudo = 5;    ///< Seconds that the shield stays up.
    float configDuracionRecarga = 40;  ///< Seconds that it stays down.
    float currentShieldTimer = 0;
    bool candropMaze = true;     ///< He still has the hammer.
    bool ragdollActive = false;  ///< He is burning, or lying burnt.
    Event<> collapsed, gotUp;    ///< After a burning.

    void Jumpscare1() override;
    /// A burst of flame has hit him.
    void RagdollSI();
    /// A knock-out without fire.
    void MeHanDado();
    void UpdateRagDollInfo();

private:
    void onFirstFrame() override;
    void onFrame() override;

    void GestionarEscudo();
    void lowerShield();
    void DelayActivaIce();

    Routine RagDollSigo();
    void ActivateRagdoll();
    void RestauraAfterRagdoll();

    Routine JumpscareCamera();
    Routine CameraShakeEffect(float duration, float magnitude);
    void InitiateCameraFall();
    void RestoreCamera();
};

}  // namespace vant

#pragma once

#include "enemies/bosses/JumpscareController.h"
#include "platform/scene/event.h"

namespace vant {

class ChangeSkin;
class ParticleEmitter;
class TarnEventTrigger;

/// The office boss: his catch, his knock-out and his coffee break.
class JumpBoss : public JumpscareController {
public:
    Ref<Object> camaraEnfoca;  ///< Where the camera sits during the catch. It carries an animator.
    Ref<Object> mirame;        ///< What the camera looks at.
    Ref<ParticleEmitter> Ojo1, Ojo2;
    std::vector<EnemyStats> statsBoss;  ///< By difficulty.
    Ref<Object> TazaBoss, PaseSeguridad;
    Ref<TarnEventTrigger> trigerCafe;
    RagDollJoints ragdollJoints;
    Ref<ChangeSkin> mySkin;
    bool soyBoss = true;  ///< Hits count towards the change of skin.

    Ref<Object> player, gameCamera;
    Ref<StateController> mCtroler;
    Vec3 oldCameraEnfoca;
    bool tomandoCofe = false;   ///< The coffee break is under way.
    bool sentadoCoffe = false;  ///< He has sat down with his cup.
    bool sacado = false;        ///< He has left the pass already.
    Event<> passLeft;           ///< He has just put the pass down where he sat.

    void Jumpscare1() override;
    void EndDeadBoss();
    /// Lights his eyes.
    void ActicaOjos();

    /// He has been hit.
    void MeHanDado();
    /// Lets the body fall.
    void RagdollSI();
    void UpdateRagDollInfo();

    /// He reaches the machine.
    void Paso1Cafe();
    /// He takes the cup.
    void Paso2Cafe();
    /// He heads for his chair.
    void Paso3Cafe();
    void CheckCafe();
    /// He sits down.
    void Paso4Cafe();
    /// He gets up and leaves the pass behind.
    void Paso5Cafe();
    /// Hides the cup.
    void QuitaTaza();

protected:
    void onFirstFrame() override;
    void connect();
    void restorePlayerView();

private:
    Routine SecuenciaAtaque();
    void workEyes(void (ParticleEmitter::*operation)());
};

/// A part of the boss that a thrown object can hurt.
class HiereBoss : public Component {
public:
    Ref<JumpBoss> myBoss;

private:
    void onTriggerEnter(Collider& other) override;
};

/// The sounds that the animation of a catch asks for.
class JumpscareEventos : public Component {
public:
    void SounCoge();
    void SounMask();
    void SounDiente();
    void SounImpac();
};

}  // namespace vant

#pragma once

#include "enemies/shared/RagDollElement.h"
#include "platform/audio.h"

namespace vant {

class Animator;
class CapsuleCollider;
class ControlPlayer;
class NavAgent;
class Salud;

/// The cyborg of the base: it patrols, stalks the player at a walk, falls to a thrown object and dies to the weapon.
class CtrlRobot : public Component {
public:
    enum class State { enPose, enPersecucion, enPatrol, enAtacar, enReset, enKO, enInvestigar };

    // What the scene sets.

    AudioClip teGolpeo;   ///< Struck by a thrown object.
    AudioClip meGolpean;  ///< The final hit.
    AudioClip audioCamina, audioelectro;
    Refs<Object> sitioPatrol;
    Ref<CapsuleCollider> miCapsula;
    Ref<Object> gameCamera;
    Ref<Object> misOjos;
    Ref<Object> electroDead;  ///< The sparks of an electrocution.
    float distanceToAttackFrom = 0;
    float retreatDistance = 5;  ///< This near its target, a chase aims at the player afresh.
    float superSpeed = 4.2f;
    float tiempoEntreGritos = 0;
    std::string andarTrigger = "andando", atacaTrigger = "atacar", soyKOTrigger = "aturdido", poseTrigger = "enPose";
    RagDollJoints ragdollJoints;

    // What it sets itself.

    LayerMask layer_mask;
    int tiempoKO = 0;
    float walkSpeed = 0, currentSpeed = 0;
    float maxPatrolWaitTime = 0;
    float sightDistance = 0, switchOffRadarDistance = 0;
    Ref<AudioSource> mSource;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Object> player, piesPlayer;
    Ref<ControlPlayer> controlador;
    Ref<Salud> misalud;

    State estado = State::enPose;
    State lasEstado = State::enPose;
    int destPoint = 0;
    Vec3 targetPosition;
    bool playerDetected = false;
    bool isSeeking = false;    ///< Investigating.
    bool isAttacking = false;  ///< Chasing.
    bool esperando = false;    ///< Waiting at a patrol point.
    bool resbalando = false;   ///< Halted: knocked down, catching or defeated.
    bool estoyMuerto = false;  ///< Defeated for good.
    bool hasPlayedDetectSound = false;

    Event<> gotUp;  ///< It walks again after a knock-out, but sees nothing until EmpiezaMoverte.
    Event<> defeated;
    Event<> alerted;
    Event<> caught;  ///< It has reached the player, and cutscene mode has begun.

    /// Sets it going.
    void EmpiezaMoverte();
    /// The same, 15 s from now.
    void MueveLuego();
    /// Puts it at that place.
    void MeVoyPosicion(Ref<Object> posicion);
    void PausaIA();
    void ResumeIA();
    /// Halts it.
    void DetenteAgent();
    /// Puts it at a far point.
    void SePiraBoss(Vec3 posLejana);
    /// Sends it to look at that place.
    void PuntoInvestigo(Ref<Object> lugar);
    void PlayerVisible(bool estadoAhora);
    /// Back to its usual pace.
    void CorrerVisible();
    /// Lets it hurry while the player is far away.
    void CorrerNoVisible();
    void GotoNextPoint();
    void PlayIdleAnim();
    void PlayAturdido();
    /// The sound of a step.
    void sonidoPaso();
    /// Ignores height.
    float GetDistancePlayer(Vec3 a, Vec3 b) const;

    void KODinamita();
    /// The final hit.
    void MeHanDado();
    /// Drops its route and starts the time on the ground.
    void AnulaRuta();
    void RagdollSI();
    /// Electrocutes the player.
    void Electrolisis();
    /// Sends the caught player back to the office.
    void aOficina();
    void OldSecuencia();
    void MuestraSangre();

private:
    void onWake() override;
    void onFirstFrame() override;
    void onLateFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool isHalted() const;
    float distanceTo(Vec3 point) const;
    bool hasArrived() const;
    void startStateTick();
    Routine StatLuego();

    void FalsoUpdate();
    void lookAhead();
    void senseNearby();
    void pursue();
    Routine GritamosAlverte();
    void EmpiezaKill();

    void SegunEstado();
    void tickChase();
    void tickInvestigation();
    Routine Esperando();
    void Patrulla();
    void ResetPatrol();

    void PlayWalkAnim();
    void PlayInvestigar();
    void fire(std::string_view trigger);
    void ResetAllTriggersExcept(std::string_view name);

    void EmpiezaCaida();
    void KOLadrillo();
    void standUp();
    Routine RevivePersonaje();
    Routine GoToRandomPoint();
};

}  // namespace vant

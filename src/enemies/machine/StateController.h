#pragma once

#include "enemies/machine/EnemyStats.h"
#include "enemies/machine/State.h"

namespace vant {

class AnimController;
class JumpBoss;
class JumpscareController;
class Lanzallamas;
class NavAgent;
class Puerta;
class TarnInteraccionActivar;
class WayPoint;

/// The mind of a boss, the secretary or the lord: it runs the current state ten times a second, turns the body, opens
/// doors and starts the kill.
class StateController : public Component {
public:
    // What the enemy's template sets.

    Ref<State> currentState;
    Ref<State> remainState;  ///< As a transition's target it means "stay".
    Ref<State> StAttack, StInvest, StPatrol, StPose, StChase;
    Ref<State> StCinema;      ///< Frozen.
    Ref<State> StActuando;    ///< Busy with a scripted routine.
    Ref<State> StDefeated;    ///< Knocked out.
    Ref<State> StEnSuspense;  ///< Paused for a cutscene.
    EnemyStats enemyStats;
    Ref<Object> eyes;
    Ref<NavAgent> agent;
    Refs<Object> wayPointList;  ///< Each carries a WayPoint.
    Ref<AnimController> animCtrl;
    Ref<JumpBoss> miJump;  ///< Whose coffee cup to put away; may be empty.
    Ref<Lanzallamas> lanzallamas;
    bool imBosS = false;
    bool imLord = false;
    bool canDebug = false;
    float angularSpeed = 5;
    float stepInterval = 0.5f;
    std::string Scream;  ///< The sound of seeing the player.
    std::string Pirata;  ///< The sound of catching him.

    // What changes in play.

    Ref<State> initialState;
    Ref<State> stateBeforeCinema;
    Refs<State> invalidStatesForRestore;
    float stateTimeElapsed = 0;
    float waitInPose = 1;
    Ref<WayPoint> thisWaypoint;
    int nextWayPoint = 0;
    Vec3 pointInvest;
    Vec3 posInicial;
    bool aiActive = false;
    bool itWasActivated = false;  ///< `aiActive` as it was before the pause.
    bool isInCinematic = false;
    bool knockedOut = false;  ///< Lying down, even while a pause has changed the state.
    bool detenido = true;     ///< Halted: it neither turns nor attacks.
    bool playerDetected = false;
    bool investigando = false;
    bool atacando = false;   ///< The chase has asked for the kill.
    bool golpeando = false;  ///< The kill has started.
    bool isOpening = false;
    bool stucked = false;   ///< The check for being stuck is running.
    bool agachado = false;  ///< Crouched.
    bool prevAgent = false;
    int dificil = 0;
    int nCapitulo = 0;
    Ref<Object> player, gameCamera;
    Ref<Puerta> puertaVista;
    Ref<TarnInteraccionActivar> activaDoor;
    Ref<JumpscareController> mJumpscare;

    bool IsInCinematic() const { return isInCinematic; }
    bool ItWasActivated() const { return itWasActivated; }

    bool isIn(std::initializer_list<Ref<State>> states) const;
    /// The waypoint at `nextWayPoint`; empty when the list has none there.
    Ref<Object> targetWayPoint() const;

    void TransitionToState(Ref<State> next);
    /// Sets the enemy going on that round, and makes its present place and state the ones to return to.
    void SetupAI(Refs<Object> PatrolPoints);
    void SetupAI();
    void ActivaIA();
    void SetActivationStatus(bool active);
    void PausaIA();
    void ResumeIA();
    /// Freezes the enemy.
    void SoloCinematico();
    /// Puts the enemy back at its start.
    void CheckPoint1();
    /// Ends a scripted pose and walks on.
    void FinPoseMuevete();
    void UpdateList(Refs<Object> nuevos);
    /// Investigates the last noise if it was near.
    void CheckSonido();
    /// Sets off for that point in the investigating state.
    void investigate(Vec3 point);
    void CalculatePath(Vec3 target);
    /// Heads for the second waypoint, where enemies go when they give up; with only one, for that one.
    void headForFallbackPoint();
    /// Takes the stats of the current difficulty, if there are any for it.
    void chooseStats(const std::vector<EnemyStats>& byDifficulty);
    bool CheckIfCountDownElapsed(float duration);
    void OnExitState();
    /// Sets or clears all three flags of an attack.
    void AttackActivado(bool reset);
    /// Plays a sound group.
    void SuenaSonido(const std::string& name);

    /// Starts the kill.
    void DaleKill();
    /// Starts the player's death 2.4 s from now, and then puts the enemy back at its start.
    void RestarCtrl();
    /// Opens the door last met.
    void AbrePuerta();
    /// The same for a locked door.
    void AbreCierra();
    /// Opens that door in the way that its lock calls for.
    void openDoor(const TarnInteraccionActivar& lock);
    void StartWalkingAudio();
    void StopWalkingAudio();

protected:
    /// Turns the body a little towards its path. False when the path gives no direction.
    bool turnAlongPath(float rate);

private:
    void onWake() override;
    void onFirstFrame() override;
    void onLateFrame() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    void FalsoUpdate();
    Ref<State> restorable(Ref<State> state) const;
    void putCupAway();
    void releaseAgent();
    void enterChase();
    void enterPatrol();
    void enterPose();
    void enterInvestigation();
    void enterCinema();

    bool seemsStuck() const;
    Routine CheckStuck();
    void followCrouchArea();
    Routine ReturnPlayer();
    void swingDoor(bool unlocked);
    Routine holdDoor();
    Routine playSteps();

    RoutineHandle stepSounds;
};

}  // namespace vant

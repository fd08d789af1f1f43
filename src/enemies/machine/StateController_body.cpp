/*
 * Does the enemy's bodily work: each late frame it starts a requested kill, freezes an inactive
 * enemy, turns the body, watches for a standstill and switches the crouching posture. Routines
 * handle what takes time, and flags keep them from overlapping: golpeando for the kill, stucked
 * for the standstill check and isOpening for doors. Doors arrive by collision or from outside
 * through openDoor, which relies on puertaVista having been set first.
 */
#include "common/tags.h"
#include "enemies/bosses/JumpscareController.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/sound/SoundManager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "player/core/Salud.h"
#include "player/core/TarniPlayer.h"
#include "player/doors/Puerta.h"
#include "player/doors/PuertaSimple.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "puzzles/christmas/BreakForce.h"
#include "puzzles/christmas/Lanzallamas.h"

namespace vant {

namespace {

constexpr float kClearlyMovingSpeed = 0.5f;
constexpr float kAudibleSpeed = 0.1f;
constexpr int kPlainArea = 0;
constexpr int kCrouchArea = 6;
constexpr float kSecondsToDeath = 2.4f;
constexpr float kSecondsFromDeathToReset = 0.8f;
constexpr float kDoorLockSeconds = 1.2f;

}  // namespace

void StateController::onLateFrame() {
    // ChaseAction only raises atacando; the kill starts here. DaleKill sets golpeando, which keeps
    // this block from running again on the next frame.
    if (atacando && !golpeando) {
        InteractionManagerScript::Instance->DropDeadObject();
        aiActive = false;
        DaleKill();
    }
    // After a kill has begun this freezes the enemy in the same frame. It has to come after
    // DaleKill, which saves the state held until now in stateBeforeCinema.
    if (!aiActive && !imLord && !isIn({StCinema, StDefeated, StEnSuspense})) TransitionToState(StCinema);

    agent->autoRotation = currentState == StChase;
    // In a chase the agent turns itself and turnAlongPath is skipped. Otherwise a halted enemy, or
    // one whose path gives no direction, gets neither the standstill check nor the posture change.
    if (!agent->autoRotation && (detenido || !turnAlongPath(angularSpeed))) return;

    const float speed = length(agent->velocity());
    if (speed == 0 && !stucked) {
        if (isIn({StCinema, StPose, StActuando})) return;
        start("CheckStuck", CheckStuck());
    }
    if (speed > kClearlyMovingSpeed) stucked = false;
    if (isIn({StPatrol, StChase})) followCrouchArea();
}

bool StateController::turnAlongPath(float rate) {
    const Vec3 heading = flat(agent->steeringTarget() - object().position());
    if (squaredLength(heading) < 1e-10f) return false;
    // Covers a share of the remaining turn: at rate 5 and 60 frames a second, about a twelfth per
    // frame, so the turn slows as it nears the heading.
    object().setRotation(lerp(object().rotation(), lookRotation(heading), rate * frameTime()));
    return true;
}

// Standing still while a door opens, or in a state that is meant to stand, does not count as
// stuck.
bool StateController::seemsStuck() const {
    return agent->isOnMesh() && !isIn({StDefeated, StEnSuspense, StActuando, StCinema}) &&
           length(agent->velocity()) == 0 && !isOpening;
}

// Looks after one second and, if the enemy still stands, again two seconds later, so a short stop
// is forgiven. With two waypoints or more it then heads for the fallback point by way of StPose;
// the last pause delays the next check.
Routine StateController::CheckStuck() {
    stucked = true;
    co_await seconds(1);
    if (seemsStuck()) co_await seconds(2);
    if (seemsStuck()) {
        if (wayPointList.size() >= 2) {
            headForFallbackPoint();
            TransitionToState(StPose);
        }
        co_await seconds(0.45f);
    }
    stucked = false;
}

// Sets a trigger only when the posture changes, since agachado remembers the present one. Areas
// other than these two leave the posture as it is.
void StateController::followCrouchArea() {
    const AreaMask area = agent->areaUnderfoot();
    if (area == maskOfArea(kPlainArea) && agachado) {
        agachado = false;
        animCtrl->animator->setTrigger(currentState == StChase ? "correr" : "andando");
    } else if (area == maskOfArea(kCrouchArea) && !agachado) {
        agachado = true;
        animCtrl->animator->setTrigger("agachado");
    }
}

void StateController::DaleKill() {
    if (golpeando) return;
    golpeando = true;
    agent->stopped = true;
    SuenaSonido(Pirata);
    if (lanzallamas) lanzallamas->btnLanzallamas->setActive(false);
    if (GameGestor::Instance->nCapitulo == 2 && findComponent<BreakForce>())
        BreakForce::RestoreHiddenObjectBeforeDrop();
    if (currentState) stateBeforeCinema = currentState;
    animCtrl->JumpScare1();
    mJumpscare->Jumpscare1();
}

void StateController::RestarCtrl() { start(ReturnPlayer()); }

// The player dies after 2.4 s and the enemy is reset 0.8 s later, 3.2 s after the start. The
// attack flags are cleared last, so golpeando blocks a second kill until then.
Routine StateController::ReturnPlayer() {
    co_await seconds(kSecondsToDeath);
    animCtrl->Parado();
    TarniPlayer::Instance->object().get<Salud>()->MueroRestart();
    co_await seconds(kSecondsFromDeathToReset);
    if (!currentState) currentState = initialState;
    CheckPoint1();
    AttackActivado(false);
}

void StateController::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::Coche) GestorIA::Instance->HitBoss();
}

void StateController::onCollisionEnter(const Collision& collision) {
    const Object& door = collision.otherObject();
    if (door.tag != tags::Puerta) return;
    activaDoor = door.get<TarnInteraccionActivar>();
    puertaVista = door.get<Puerta>();
    openDoor(*activaDoor);
}

// An animated door in the lock's parents takes precedence and opens only from CLOSED. Otherwise
// the door that moves is puertaVista, not one found through the lock, so callers set both from the
// same object.
void StateController::openDoor(const TarnInteraccionActivar& lock) {
    if (const Ref<PuertaSimple> animated = lock.object().getInParents<PuertaSimple>()) {
        if (isOpening || animated->currentDoorState != PuertaSimple::eDoorState::CLOSED) return;
        animated->activateDoor();
        start(holdDoor());
    } else if (lock.requiereObjetoInventario) {
        AbreCierra();
    } else {
        AbrePuerta();
    }
}

void StateController::AbrePuerta() { swingDoor(true); }

void StateController::AbreCierra() { swingDoor(false); }

void StateController::swingDoor(bool unlocked) {
    if (puertaVista->isActive || isOpening) return;
    puertaVista->DoorEnemy(unlocked);
    start(holdDoor());
}

// While isOpening holds, no other door is opened, DoorAction does not probe and the enemy does not
// count as stuck.
Routine StateController::holdDoor() {
    isOpening = true;
    co_await seconds(kDoorLockSeconds);
    isOpening = false;
}

void StateController::StartWalkingAudio() {
    // Ends the earlier loop first, so that two do not sound at once.
    StopWalkingAudio();
    stepSounds = start(playSteps());
}

void StateController::StopWalkingAudio() {
    stopRoutine(stepSounds);
    stepSounds = {};
}

// Standing still only mutes the steps, but leaving patrol and chase ends the loop, and
// StartWalkingAudio has to be called again.
Routine StateController::playSteps() {
    while (isIn({StPatrol, StChase})) {
        if (length(agent->velocity()) > kAudibleSpeed) SoundManager::Instance->SoundSonido3D("BosPaso", object());
        co_await seconds(stepInterval);
    }
}

}  // namespace vant

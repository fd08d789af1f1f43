/*
 * Decides when the cyborg notices the player, follows the player and makes the catch. FalsoUpdate
 * senses first, by a forward look or at close range, and then lets pursue set the route and,
 * within reach, call EmpiezaKill. tickChase works on the targetPosition that pursue stored, and
 * drops to the pose when the agent stalls short of it.
 */
#include "enemies/cyborg/CtrlRobot.h"
#include "enemies/director/GestorIA.h"
#include "enemies/shared/patrol.h"
#include "enemies/shared/sight.h"
#include "flow/game/GameGestor.h"
#include "platform/navigation/nav_agent.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

namespace {

constexpr float kCrouchAimDrop = 0.2f;
constexpr float kSensingRange = 3.5f;
constexpr float kNoHidingRange = 3;

}  // namespace

// Inside switchOffRadarDistance lookAhead rewrites playerDetected on each pass, so lost sight
// clears it. Beyond that distance the flag keeps its last value, and a chase already begun goes
// on.
void CtrlRobot::FalsoUpdate() {
    if (isHalted()) return;
    if (agent->pathStatus() == PathStatus::Partial) ResetPatrol();
    const float playerDistance = distanceTo(piesPlayer->position());
    if (playerDistance < switchOffRadarDistance) lookAhead();
    if (!playerDetected && playerDistance <= kSensingRange) senseNearby();
    if (playerDetected) pursue();
}

void CtrlRobot::lookAhead() {
    const Vec3 position = piesPlayer->position();
    const Vec3 aim = controlador->isCrouching ? position + kDown * kCrouchAimDrop : position;
    playerDetected =
        isInView(*misOjos, position, kHalfSpaceView) && isPlayerInSight(*misOjos, aim, sightDistance, layer_mask);
    if (!playerDetected) return;
    estado = State::enPersecucion;
    GameGestor::Instance->CambioAudio(true);
}

// Leaves out the view angle that lookAhead demands, so a player behind its back is noticed within
// 3.5 if the line of sight is clear.
void CtrlRobot::senseNearby() {
    if (!isPlayerInSight(*misOjos, piesPlayer->position(), sightDistance, layer_mask)) return;
    playerDetected = true;
    GameGestor::Instance->CambioAudio(true);
    estado = State::enPersecucion;
}

void CtrlRobot::pursue() {
    start(GritamosAlverte());
    isSeeking = esperando = false;
    isAttacking = true;
    targetPosition = piesPlayer->position();
    agent->setDestination(targetPosition);
    agent->stoppingDistance = distanceToAttackFrom;

    const float playerDistance = distanceTo(targetPosition);
    if (playerDistance <= kNoHidingRange) GestorIA::Instance->mePuedoEsconde = false;
    if (playerDistance >= distanceToAttackFrom) PlayWalkAnim();
    if (playerDistance <= distanceToAttackFrom) EmpiezaKill();
}

// pursue starts this on each pass. The flag is raised before the wait, so further calls return at
// once until tiempoEntreGritos has been waited out.
Routine CtrlRobot::GritamosAlverte() {
    if (hasPlayedDetectSound) co_return;
    GameGestor::Instance->CambioAudio(true);
    hasPlayedDetectSound = true;
    alerted();
    co_await waitBetweenAlerts(tiempoEntreGritos);
    hasPlayedDetectSound = false;
}

void CtrlRobot::tickChase() {
    const float targetDistance = distanceTo(targetPosition);
    if (targetDistance > agent->stoppingDistance && agent->pathStatus() == PathStatus::Complete) {
        if (isStandingStill(*agent)) {
            isSeeking = false;
            estado = State::enPose;
            // lasEstado decides here, because estado has just been overwritten with enPose.
            if (lasEstado != State::enPose) GotoNextPoint();
        }
        if (agent->remainingDistance() <= agent->stoppingDistance && playerDetected && !resbalando) EmpiezaKill();
    }
    if (targetDistance < retreatDistance) agent->setDestination(piesPlayer->position());
}

void CtrlRobot::PlayerVisible(bool estadoAhora) {
    playerDetected = estadoAhora;
    if (estado != State::enPersecucion) return;
    DetenteAgent();
    ResetPatrol();
}

void CtrlRobot::EmpiezaKill() {
    estado = lasEstado = State::enAtacar;
    DetenteAgent();
    GameGestor::Instance->FinCybor();
    // Raised after FinCybor, since listeners are promised that cutscene mode has already begun.
    caught();
}

}  // namespace vant

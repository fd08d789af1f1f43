/*
 * Drives one guard through his states: SetState does the work of entering a state and onFrame the
 * work of staying in it. Beside them a routine looks for the player once a second, writes
 * isPlayerDetected and forces Alarm on a sighting. The agent is stopped outside Patrol, so a walk
 * to a patrol point or to destinoInvestigo needs that state.
 */
#include "enemies/guards/NavMeshAgentController.h"

#include "common/layers.h"
#include "enemies/shared/sight.h"
#include "enemies/shared/triggers.h"
#include "flow/cutscenes/GestorCutScn.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/navigation.h"
#include "player/core/TarniPlayer.h"

namespace vant {

namespace {

constexpr float kMeshSearchDistance = 500;
constexpr float kMaxHeightGap = 3;
constexpr float kRetargetDistance = 0.85f;
constexpr float kArrivalDistance = 1.2f;
constexpr float kTurnRate = 5;

Vec3 playerPosition() { return TarniPlayer::Instance->object().position(); }

}  // namespace

void NavMeshAgentController::onFirstFrame() {
    agent = object().get<NavAgent>();
    animator = object().get<Animator>();
    // The warp puts him on the mesh before SetState can ask for a path; when no point is found he
    // stays where he is.
    if (const std::optional<NavPoint> ground = nearestNavPoint(object().position(), kMeshSearchDistance)) {
        agent->warp(ground->position);
    } else {
        logError("Could not find position on NavMesh!");
    }
    // MoveToNextPatrolPoint flips before it sends him, so B is the first goal.
    currentPatrolTarget = patrolPointA;
    SetState(currentState);
    sightCheck = start(CheckPlayerDetection());
    // Must follow SetState, which resets the listed triggers.
    if (sentado) animator->setTrigger("Sentado");
}

void NavMeshAgentController::onDisable() { stopLooking(); }

void NavMeshAgentController::TriggerAlarm() { SetState(AgentState::Alarm); }

void NavMeshAgentController::StartPatrolling() { SetState(AgentState::Patrol); }

void NavMeshAgentController::StopAndPose() { SetState(AgentState::Pose); }

// Entering the state that already holds repeats its entry work, so a new sighting during Alarm
// refills alarmTimer: with alarmDuration 5 and a last sighting at second 3, Alarm ends near second
// 8.
void NavMeshAgentController::SetState(AgentState state) {
    // Dead is final, so a late TriggerAlarm cannot raise him.
    if (currentState == AgentState::Dead && state != AgentState::Dead) return;
    currentState = state;
    resetTriggersExcept(*animator, allTriggers, {});
    agent->stopped = state != AgentState::Patrol;
    switch (state) {
        case AgentState::Pose:
            if (!isPlayerDetected) animator->setTrigger(sentado ? "Sentado" : "Pose");
            break;
        case AgentState::Patrol:
            agent->speed = patrolSpeed;
            // Loaded here but counted down in keepPost, so it measures the stay after this walk.
            patrolStayTimer = patrolStayDuration;
            animator->setTrigger("Andar");
            MoveToNextPatrolPoint();
            break;
        case AgentState::Alarm:
            alarmTimer = alarmDuration;
            animator->setTrigger("Alarm");
            mCutscene->CutsceneRuidoso(myLookme);
            GameGestor::Instance->SacaTexto("Kestrel/Guardia1");
            break;
        case AgentState::Dead: animator->setTrigger("Dead"); break;
    }
}

void NavMeshAgentController::MoveToNextPatrolPoint() {
    currentPatrolTarget = currentPatrolTarget == patrolPointA ? patrolPointB : patrolPointA;
    agent->setDestination(currentPatrolTarget->position());
}

void NavMeshAgentController::onFrame() {
    switch (currentState) {
        case AgentState::Pose: keepPost(); break;
        case AgentState::Patrol: keepWalking(); break;
        case AgentState::Alarm:
            alarmTimer -= frameTime();
            if (alarmTimer <= 0) SetState(AgentState::Pose);
            break;
        case AgentState::Dead: break;
    }
}

void NavMeshAgentController::keepPost() {
    if (isPlayerDetected) {
        if (!sentado) turnToPlayer();
        logInfo("Vamos a Detec");
        animator->setTrigger("Point");
    } else if (canPatrol) {
        patrolStayTimer -= frameTime();
        if (patrolStayTimer <= 0) SetState(AgentState::Patrol);
    }
}

void NavMeshAgentController::keepWalking() {
    // A lure overrides the patrol point that SetState chose, and its position is read afresh so
    // that he follows it if it moves. Within 0.85 the order is no longer renewed; below 1.2 he
    // takes up his post.
    if (destinoInvestigo && agent->remainingDistance() > kRetargetDistance) {
        agent->setDestination(destinoInvestigo->position());
    }
    if (agent->remainingDistance() < kArrivalDistance) SetState(AgentState::Pose);
}

void NavMeshAgentController::turnToPlayer() {
    const Quat heading = lookRotation(flat(normalized(playerPosition() - object().position())));
    // Covers a fraction of the angle left: at 60 frames a second 5/60, about 8% a frame, so the
    // turn slows towards its end.
    object().setRotation(slerp(object().rotation(), heading, kTurnRate * frameTime()));
}

bool NavMeshAgentController::seesPlayer() const {
    const Vec3 player = playerPosition();
    // The cone and height tests come first and spare the ray, which must meet the Player layer
    // before anything else.
    if (!isInView(*Ojos, player, vision) || std::abs(player.y - Ojos->position().y) > kMaxHeightGap) return false;
    const Ref<Object> seen = firstInSight(*Ojos, player, detectionRange, kDefaultRayLayers);
    return seen && seen->layer() == layers::Player;
}

Routine NavMeshAgentController::CheckPlayerDetection() {
    while (true) {
        isPlayerDetected = seesPlayer();
        if (isPlayerDetected) {
            turnToPlayer();
            SetState(AgentState::Alarm);
        }
        co_await seconds(1);
    }
}

void NavMeshAgentController::stopLooking() {
    stopRoutine(sightCheck);
    sightCheck = {};
}

void NavMeshAgentController::SetDead() {
    // Tested before SetState marks him dead, so a second call does not drop the card again.
    if (canPase && currentState != AgentState::Dead) pase->setActive(true);
    stopLooking();
    animator->play("dead20");
    logInfo("Hazte el muerto");
    SetState(AgentState::Dead);
    object().get<CapsuleCollider>()->enabled = false;
}

}  // namespace vant

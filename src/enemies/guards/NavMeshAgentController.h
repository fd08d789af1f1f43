#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;
class ForceLookMe;
class GestorCutScn;
class NavAgent;

/// A guard of the Hive, who keeps his post, raises the alarm at the sight of the player and can be lured or felled.
class NavMeshAgentController : public Component {
public:
    enum class AgentState { Pose, Patrol, Alarm, Dead };

    AgentState currentState = AgentState::Pose;
    Ref<Object> patrolPointA, patrolPointB;
    float patrolSpeed = 3.5f;
    float alarmDuration = 5;
    float patrolStayDuration = 120;
    float detectionRange = 5;
    Ref<Object> destinoInvestigo;  ///< Where a walk ends; at the patrol point when empty.
    bool sentado = false;          ///< He sits.
    bool canPatrol = false;        ///< He leaves his post by himself when he has stayed long enough.
    std::vector<std::string> allTriggers;
    Ref<GestorCutScn> mCutscene;
    Ref<ForceLookMe> myLookme;
    Ref<Object> Ojos;
    float vision = 60;  ///< Degrees to either side of forward.
    Ref<Object> pase;   ///< The pass card that he drops.
    bool canPase = false;

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Object> currentPatrolTarget;
    float alarmTimer = 0, patrolStayTimer = 0;
    bool isPlayerDetected = false;

    void TriggerAlarm();
    void StartPatrolling();
    void StopAndPose();
    void SetDead();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;

    void SetState(AgentState state);
    void MoveToNextPatrolPoint();
    void keepPost();
    void keepWalking();
    void turnToPlayer();
    bool seesPlayer() const;
    Routine CheckPlayerDetection();
    void stopLooking();

    RoutineHandle sightCheck;
};

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

class LookAtConstraint;
class NavAgent;

/// An electrified spider robot: it walks its route, shocks the player on contact and short-circuits on its twin.
class RandomNavMeshMovement : public Component {
public:
    float waitTime = 2;
    float detectionRadius = 5;
    LayerMask enemyLayers;  ///< What counts as the player.
    Ref<LookAtConstraint> lookAtConstraint;
    float exitDelay = 2;
    bool canDamageSpider = false;                 ///< This one starts the short circuit when the two meet.
    Ref<Object> PANEL;                            ///< The route panel, which the short circuit puts out of use.
    Ref<Object> partisDmg, Partis, pase1, pase2;  ///< Shown by the short circuit.
    Ref<Object> esfera1, esfera2;                 ///< Hidden by it.

    Refs<Object> waypoints;
    int currentWaypointIndex = 0;
    Ref<NavAgent> agent;
    bool playerDetected = false;
    bool waiting = false;
    bool petados = false;  ///< Short-circuited.

    void StartPatrol();
    /// Shocks the player, which sends him back to the start point.
    void LikeLaser();

private:
    void onFirstFrame() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;

    void SetNewDestination();
    void NoUpdate();
    Routine WaitBeforeNewDestination();
    void watchPlayer();
    Routine SmoothLookAt();
    Routine PlayerExitDelay();
    void shortCircuit(RandomNavMeshMovement& twin);
    void breakDown();
    Routine ResetPlayer();

    RoutineHandle headReturn;
};

}  // namespace vant

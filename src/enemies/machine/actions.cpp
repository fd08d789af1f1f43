/*
 * Holds what enemies do on each tick of a state: patrol, chase, open doors, investigate and
 * strike. The actions steer through the controller's agent and leave results in the controller for
 * others: waitInPose for WaitDecision, puertaVista for openDoor, and atacando for onLateFrame,
 * which starts the kill. When a route fails or a search ends, they head for the fallback waypoint
 * and change state themselves rather than wait for a decision.
 */
#include "enemies/machine/actions.h"

#include "common/log_text.h"
#include "common/tags.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/StateController.h"
#include "enemies/machine/WayPoint.h"
#include "enemies/shared/patrol.h"
#include "enemies/shared/sight.h"
#include "flow/sound/SoundManager.h"
#include "platform/navigation.h"
#include "player/core/TarniPlayer.h"
#include "player/doors/OpenCloseDoor.h"
#include "player/doors/Puerta.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {

namespace {

constexpr float kWaitAfterLosingPlayer = 2;
constexpr float kFollowDistance = 2;
/// The way round may be this much longer than the straight line for an attack to be fair.
constexpr float kMaxDetour = 1.5f;
constexpr float kCurtainRange = 3;
constexpr float kDoorReach = 0.6f;
constexpr float kGateReach = 0.86f;
constexpr float kInvestigationReach = 0.6f;
constexpr float kWaitAfterInvestigating = 4;

Vec3 playerFeet() { return TarniPlayer::Instance->piesPlayer->position(); }

// Leaves nextWayPoint alone, so a PatrolAction that runs afterwards replaces the fallback
// destination with its own waypoint, if there is one.
void returnToPatrol(StateController& controller) {
    controller.headForFallbackPoint();
    controller.TransitionToState(controller.StPatrol);
}

void giveUpChase(StateController& controller) {
    returnToPatrol(controller);
    SoundManager::Instance->CambioAudio(false);
}

}  // namespace

void PatrolAction::Act(StateController& controller) {
    NavAgent& agent = *controller.agent;
    // A waypoint without a valid path is given up for the pick drawn earlier, and a new pick is
    // drawn for the next such case. With destPoint at 2, the enemy now heads for waypoint 2.
    if (agent.pathStatus() == PathStatus::Invalid) {
        logInfo("Establecer destino{}sepa{}", "Invalid", agent.remainingDistance());
        controller.nextWayPoint = destPoint;
        destPoint = drawOtherPoint(controller.wayPointList.size(), destPoint);
    }
    // The destination is set anew on each tick, so a changed nextWayPoint or a new list takes
    // effect without further calls. With no waypoint at that index, the old destination stays.
    if (const Ref<Object> target = controller.targetWayPoint()) {
        agent.setDestination(target->position());
        controller.thisWaypoint = target->get<WayPoint>();
    }
    if (controller.thisWaypoint && agent.remainingDistance() <= agent.stoppingDistance) {
        controller.waitInPose = controller.thisWaypoint->waitTime;
    }
}

void ChaseAction::Act(StateController& controller) {
    Chase(controller);
    controller.agent->speed = controller.enemyStats.runSpeed;
}

void ChaseAction::Chase(StateController& controller) {
    NavAgent& agent = *controller.agent;
    const auto hasArrived = [&] { return agent.remainingDistance() < agent.stoppingDistance; };
    distancia = TarniPlayer::Instance ? horizontalDistance(agent.object().position(), playerFeet()) : 0;

    if (agent.pathStatus() == PathStatus::Partial) giveUpChase(controller);
    // Out of sight, the enemy still runs to the destination it last had, and gives up only on
    // arriving there.
    if (!controller.playerDetected) {
        if (hasArrived()) {
            controller.waitInPose = kWaitAfterLosingPlayer;
            giveUpChase(controller);
        }
        return;
    }

    agent.stopped = false;
    SoundManager::Instance->CambioAudio(true);
    // The range test comes first, so the path search is made only when the player is close enough
    // to be struck.
    if (distancia <= controller.enemyStats.attackRange && CanPhysicallyReachPlayer(controller)) {
        if (controller.canDebug) {
            logInfo("esto es PARTIAL {}detenidi{}", trueOrFalse(cristalTapa), trueOrFalse(controller.detenido));
        }
        cristalTapa = CanSeeTarget(controller);
        // A curtain in between holds off the attack for this tick and also leaves the destination
        // as it is.
        if (cristalTapa) return;
        // Only a request: onLateFrame acts on it. A halted enemy does not ask.
        if (!controller.detenido) controller.atacando = true;
    }
    // Renews the destination only once the old one is reached and the player is more than 2 away;
    // until then the enemy keeps to the point it was sent to.
    if (distancia > kFollowDistance && hasArrived()) agent.setDestination(TarniPlayer::Instance->object().position());
}

// Keeps the enemy from striking through a wall. With the player 2 away in a straight line, a
// complete path of up to 3 passes, while one of 3.5 or a partial path fails.
bool ChaseAction::CanPhysicallyReachPlayer(StateController& controller) {
    const Vec3 here = controller.object().position();
    const NavPath way = findPath(here, playerFeet());
    return way.status == PathStatus::Complete && way.length() <= kMaxDetour * distance(here, playerFeet());
}

// True means that a curtain is hit first, not that the player is visible. Beyond 3 units a curtain
// does not count.
bool ChaseAction::CanSeeTarget(StateController& controller) const {
    const Ref<Object> first = firstInSight(*controller.eyes, playerFeet(), kCurtainRange, myLayerMask);
    return first && first->layer() == layerCortina;
}

void DoorAction::Act(StateController& controller) {
    if (controller.isOpening) return;
    const Vec3 eyes = controller.eyes->position();
    // Flattened, the probe runs level at eye height towards the next corner of the path, so a door
    // must reach that height to be found.
    const Ray probe{eyes, flat(controller.agent->steeringTarget() - eyes)};
    const std::optional<RayHit> hit = castRay(probe, kInfinity, myLayerMask);
    if (!hit) return;

    const Object& ahead = hit->object();
    if (ahead.tag == tags::Puerta) {
        activaDoor = ahead.get<TarnInteraccionActivar>();
        // Set even for a door still out of reach, and before openDoor, which swings whatever
        // puertaVista holds.
        controller.puertaVista = ahead.get<Puerta>();
        if (hit->distance < kDoorReach) controller.openDoor(*activaDoor);
    } else if (ahead.tag == tags::ColA) {
        // The ray has no limit of its own, so ordinary doors and gates test their reach here. A
        // security door has no such test and turns the enemy back from any distance.
        if (hit->distance < kGateReach) ahead.getInParents<OpenCloseDoor>()->AutoCierre();
    } else if (ahead.tag == tags::PuertaSeguridad) {
        // The flag says whether a path is pending, and none ever is.
        logInfo("No abrir{}", trueOrFalse(false));
        returnToPatrol(controller);
    }
}

void InvesAction::Act(StateController& controller) {
    NavAgent& agent = *controller.agent;
    if (agent.pathStatus() == PathStatus::Invalid) returnToPatrol(controller);
    if (agent.pathStatus() == PathStatus::Partial) agent.stopped = false;
    // From here on the enemy has arrived. The wait and the way back are set before StPose, where
    // WaitDecision can hold the agent until the time is up.
    if (agent.remainingDistance() > kInvestigationReach) return;
    controller.animCtrl->Parado();
    controller.waitInPose = kWaitAfterInvestigating;
    controller.headForFallbackPoint();
    controller.TransitionToState(controller.StPose);
}

// Entering patrol or chase undoes both: each releases the agent and sets a speed again.
void AttackAction::Act(StateController& controller) {
    controller.agent->stopped = true;
    controller.agent->speed = 0;
}

}  // namespace vant

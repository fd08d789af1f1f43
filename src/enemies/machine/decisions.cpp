/*
 * Answers the questions that move an enemy between states, and acts while answering. Reaching a
 * waypoint picks the next one, seeing the player sends the agent after him and sets
 * playerDetected, and the timed decisions stop the agent and advance the controller's shared
 * countdown. Asking therefore has effects, and asking more often than once per tick changes the
 * outcome.
 */
#include "enemies/machine/decisions.h"

#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "enemies/machine/WayPoint.h"
#include "enemies/shared/patrol.h"
#include "enemies/shared/sight.h"
#include "flow/sound/SoundManager.h"
#include "platform/navigation/nav_agent.h"
#include "player/core/TarniPlayer.h"

namespace vant {

namespace {

constexpr float kMaxHeightGap = 2;
constexpr float kSensingRange = 3;
constexpr float kSearchArrivalDistance = 0.8f;

}  // namespace

bool ActionPatrolDone::Decide(StateController& controller) {
    NavAgent& agent = *controller.agent;
    if (agent.remainingDistance() > agent.stoppingDistance) return false;

    // Read before nextWayPoint moves on; afterwards this would raise the event of the next stop.
    if (const Ref<Object> reached = controller.targetWayPoint()) {
        const int event = reached->get<WayPoint>()->checkPuzz;
        if (event > 0) GestorIA::Instance->CheckSpecial(event);
    }

    const size_t count = controller.wayPointList.size();
    // The lord walks his round in order and wraps: with three waypoints, 2 is followed by 0. For
    // the others only the index is drawn here, and PatrolAction sets the destination.
    if (controller.imLord && count > 0) {
        controller.nextWayPoint = (controller.nextWayPoint + 1) % int(count);
        agent.setDestination(controller.targetWayPoint()->position());
    } else {
        controller.nextWayPoint = destPoint = drawOtherPoint(count, destPoint);
    }
    return true;
}

// On difficulty 0 the enemy never sees the player. A player more than 2 above or below is not seen
// either, and playerDetected then stays as it was.
bool LookDecision::Decide(StateController& controller) {
    if (controller.dificil == 0) return false;
    const float heightGap = controller.object().position().y - TarniPlayer::Instance->object().position().y;
    if (std::abs(heightGap) > kMaxHeightGap) return false;
    targetVisible = CanSeeTarget(controller);
    return targetVisible;
}

bool LookDecision::CanSeeTarget(StateController& controller) const {
    const Object& eyes = *controller.eyes;
    const Vec3 player = TarniPlayer::Instance->object().position();
    const float range = controller.enemyStats.lookRange;

    // Until he is detected, a player within 3 units is noticed from any side, even from behind,
    // and the enemy turns to him. A lookRange of 0 switches this off.
    if (!controller.playerDetected && range > 0) {
        const Ref<Object> sensed = firstInSight(eyes, player, kSensingRange, ~myLayerMask);
        if (sensed && sensed->layer() == layerPlayer) {
            turnToFace(controller.object(), sensed->position());
            PasaPosicion(controller);
            return true;
        }
    }

    // The angle is measured to one side, so a value of 60 gives a cone of 120 degrees. A player
    // outside it leaves playerDetected unchanged; only an obstacle seen in his place clears it.
    if (angleBetween(player - eyes.position(), controller.object().forward()) > fieldOfViewRange) return false;
    const Ref<Object> seen = firstInSight(eyes, player, range, ~myLayerMask);
    if (!seen) return false;
    if (seen->layer() != layerPlayer) {
        controller.playerDetected = false;
        return false;
    }
    PasaPosicion(controller);
    return true;
}

// playerDetected lets ChaseAction go for the attack. mePuedoEsconde stays false until something
// sets it again, as entering patrol or pose does.
void LookDecision::PasaPosicion(StateController& controller) {
    controller.agent->setDestination(TarniPlayer::Instance->piesPlayer->position());
    controller.playerDetected = true;
    GestorIA::Instance->mePuedoEsconde = false;
    SoundManager::Instance->ScreamVisto(controller.Scream);
}

bool LookChase::Decide(StateController& controller) {
    isInFov = false;
    const NavAgent& agent = *controller.agent;
    const float left = TarniPlayer::Instance ? horizontalDistance(agent.object().position(), agent.destination()) : 0;
    // Height is ignored in this distance. Without a player it is 0, so the search ends at once.
    if (left <= kSearchArrivalDistance) {
        logInfo("no esta en mi angulo de vision y he llegado al último punto visto");
        playerSee = false;
    }
    return playerSee;
}

// The countdown starts from zero on entering a state, so the wait runs from there. The agent is
// stopped anew on each ask, which keeps a destination set beforehand from moving the enemy early.
bool WaitDecision::Decide(StateController& controller) {
    if (controller.agent->enabled) controller.agent->stopped = true;
    return controller.CheckIfCountDownElapsed(controller.waitInPose);
}

bool ScanDecision::Decide(StateController& controller) {
    controller.agent->stopped = true;
    // lookRange serves as the turning rate here, applied for one frame's time per ask, so a longer
    // sight also means a faster turn.
    controller.object().rotate({0, controller.enemyStats.lookRange * frameTime(), 0});
    return controller.CheckIfCountDownElapsed(controller.enemyStats.searchDuration);
}

}  // namespace vant

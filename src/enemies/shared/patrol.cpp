/*
 * Movement steps for wandering enemies, all acting on the agent passed in. A route lives in the
 * caller's index: headForNextPoint walks to the point it names and leaves the following draw there
 * for the next call.
 */
#include "enemies/shared/patrol.h"

#include "platform/navigation.h"
#include "platform/random.h"

namespace vant {

namespace {

constexpr float kPatrolWaitSpread = 3;

}  // namespace

int drawOtherPoint(size_t count, int previous) {
    if (count < 2) return 0;
    // Starting from the previous index forces at least one draw.
    int drawn = previous;
    while (drawn == previous) drawn = chance().integer(0, int(count));
    return drawn;
}

void headForNextPoint(NavAgent& agent, const Refs<Object>& points, int& next) {
    if (points.empty()) return;
    agent.setDestination(points.at(next)->position());
    next = drawOtherPoint(points.size(), next);
}

float drawPatrolWait(float longest) {
    // A longest wait of 5 gives 2 to 5 seconds. With 2 the range is -1 to 2, and a draw of zero or
    // less becomes 1.
    const float wait = chance().between(longest - kPatrolWaitSpread, longest);
    return wait > 0 ? wait : 1;
}

void parkAgent(NavAgent& agent, float speed) {
    agent.warp(agent.object().position());
    agent.resetPath();
    agent.stopped = true;
    agent.speed = speed;
    agent.autoBraking = false;
}

void haltAgent(NavAgent& agent) {
    agent.resetPath();
    agent.speed = 0;
    agent.stopped = true;
}

void cancelRoute(NavAgent& agent) {
    // The stopped flag and the speed stay as they are, unlike in haltAgent.
    agent.setVelocity({});
    agent.setDestination(agent.object().position());
    agent.resetPath();
}

bool isStandingStill(const NavAgent& agent) { return squaredLength(agent.velocity()) < 1e-10f; }

void reportIfCutOff(const NavAgent& agent, Vec3 target) {
    if (agent.hasPath() && !isStandingStill(agent)) return;
    if (findPath(agent.object().position(), target, agent.areaMask).status == PathStatus::Partial) logInfo("BUGEO");
}

void leaveLevel(NavAgent& agent) {
    agent.stopped = true;
    agent.enabled = false;
    agent.object().setActive(false);
}

}  // namespace vant

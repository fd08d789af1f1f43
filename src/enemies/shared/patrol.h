#pragma once

#include "platform/scene.h"

namespace vant {

class NavAgent;

/// How far short of a patrol point a wandering enemy stops, in metres.
constexpr float kPatrolStoppingDistance = 1;

/// A random index below `count` other than `previous`. With fewer than two to choose from it is 0.
int drawOtherPoint(size_t count, int previous);

/// Sends the agent to the point at `next`, and draws the one to follow it. Does nothing without points.
void headForNextPoint(NavAgent& agent, const Refs<Object>& points, int& next);

/// Seconds to wait at a patrol point: up to 3 less than the longest.
float drawPatrolWait(float longest);

/// Puts the agent where its object stands, stopped and without a path, ready for its first order.
void parkAgent(NavAgent& agent, float speed);

/// Drops its path and stops it dead.
void haltAgent(NavAgent& agent);

/// Drops its path and its momentum, leaving it free to walk again.
void cancelRoute(NavAgent& agent);

bool isStandingStill(const NavAgent& agent);

/// Notes in the log when the agent is not moving and its target cannot be reached.
void reportIfCutOff(const NavAgent& agent, Vec3 target);

/// Takes the agent's enemy out of the level.
void leaveLevel(NavAgent& agent);

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

class State;

/// A stop on an enemy's round.
class WayPoint : public Component {
public:
    float waitTime = 0;  ///< Nominal seconds: a wait gains one frame's time per tick.
    Ref<State> estadoDestino;
    int checkPuzz = 0;  ///< Above 0, the scripted event that arriving here raises.
};

/// Marks an object as a waypoint.
class WaypointIdentifier : public Component {};

}  // namespace vant

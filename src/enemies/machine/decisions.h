#pragma once

#include "enemies/machine/State.h"

namespace vant {

/// Always yes.
class ActiveStateDecision : public Decision {
public:
    bool Decide(StateController&) override { return true; }
};

/// Has the enemy reached its waypoint? If so, it also picks the next one.
class ActionPatrolDone : public Decision {
public:
    int destPoint = 0;  ///< The last random pick.

    bool Decide(StateController& controller) override;
};

/// Does the enemy see the player? If so, it also heads for him.
class LookDecision : public Decision {
public:
    float fieldOfViewRange = 0;  ///< Degrees to either side of forward.
    LayerMask myLayerMask;       ///< The layers that sight passes through.
    int layerPlayer = 0;
    bool targetVisible = false;

    bool Decide(StateController& controller) override;

private:
    bool CanSeeTarget(StateController& controller) const;
    /// Sends the enemy to where the player stands.
    static void PasaPosicion(StateController& controller);
};

/// Does the search at the last seen point go on? Once any enemy has reached that point, never again.
class LookChase : public Decision {
public:
    bool isInFov = false;
    bool playerSee = false;
    bool canSee = false;
    LayerMask myLayerMask;

    bool Decide(StateController& controller) override;
};

/// Has the enemy stood long enough?
class WaitDecision : public Decision {
public:
    bool waitOut = false;

    bool Decide(StateController& controller) override;
};

/// Has the enemy turned on the spot long enough?
class ScanDecision : public Decision {
public:
    bool Decide(StateController& controller) override;
};

}  // namespace vant

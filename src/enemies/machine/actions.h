#pragma once

#include "enemies/machine/State.h"

namespace vant {

class TarnInteraccionActivar;

/// Walks to the current waypoint.
class PatrolAction : public PlugAction {
public:
    int destPoint = 0;  ///< The last random pick.

    void Act(StateController& controller) override;
};

/// Runs after the player and asks for the kill when he is within reach.
class ChaseAction : public PlugAction {
public:
    float distancia = 0;       ///< The last horizontal distance to the player.
    int layerCortina = 0;      ///< The layer of curtains.
    bool cristalTapa = false;  ///< A curtain hangs in between.
    LayerMask myLayerMask;     ///< What the look for a curtain can hit.

    void Act(StateController& controller) override;

private:
    void Chase(StateController& controller);
    static bool CanPhysicallyReachPlayer(StateController& controller);
    /// Whether a curtain is the first thing between the enemy and the player.
    bool CanSeeTarget(StateController& controller) const;
};

/// Opens the doors on the way, and turns back at security doors.
class DoorAction : public PlugAction {
public:
    LayerMask myLayerMask;  ///< What the probe for doors can hit.
    Ref<TarnInteraccionActivar> activaDoor;

    void Act(StateController& controller) override;
};

/// Walks to a noise or an errand, then stands there.
class InvesAction : public PlugAction {
public:
    void Act(StateController& controller) override;
};

/// Holds the enemy still while it strikes.
class AttackAction : public PlugAction {
public:
    void Act(StateController& controller) override;
};

/// Holds the enemy still while it points.
class PointAction : public AttackAction {};

/// Standing about takes no doing.
class PoseAction : public PlugAction {
public:
    void Act(StateController&) override {}
};

}  // namespace vant

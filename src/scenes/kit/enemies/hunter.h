#pragma once

// What the enemies with a state machine have in common: the bosses, the lord and the secretary.

#include "enemies/bosses/JumpscareController.h"
#include "enemies/machine/StateController.h"
#include "platform/shapes.h"
#include "scenes/kit/figures/figures.h"

namespace vant {

/// Whose solid things stop an enemy's sight. The player counts only on his visible layer.
LayerMask sightBlockers();

/// A stop on a round. The wait is nominal: it lasts three times as long at 30 frames a second, and six times at 60.
Object& addWayPoint(const Placement& at, float nominalWait = 0.5f, int event = 0);

struct HunterOptions {
    std::string name;
    Character character = Character::OfficeBoss;
    Placement at;
    /// Made with addWayPoint. He gives up to the second, so keep that one central.
    Refs<Object> round;
    std::string alertSound = "BossAlert";
    std::string catchSound = "BossCatch";
    /// Puts the figure on a child named "Body", for an enemy who has to be hidden without being switched off.
    bool separateBody = false;
};

struct Hunter {
    Object& root;
    Figure figure;
    StateController& mind;
};

/// The figure, collider, agent, state machine and the animator's common triggers: standing, walking, running,
/// crouching, "atacar" and "aturdido". He stands until the director sets him going. Add his kill sequence to `root`.
///
///     pose   -> patrol   when he has waited         pose, patrol, investigate -> chase   when he sees the player
///     patrol -> pose     at each waypoint           chase and investigate end by their own actions
Hunter addHunter(const HunterOptions& options);

/// Gives him a ragdoll, and the joints as a kill sequence keeps them.
RagDollJoints addRagdollJoints(const Hunter& hunter, Character character);

/// A camera anchor 1.4 m before his face. The state `catchState` of its animator pulls it in, lights the face and
/// follows his chest through the attack.
Object& addCatchCamera(const Hunter& hunter, const std::string& catchState, Color light);

}  // namespace vant

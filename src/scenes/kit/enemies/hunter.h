#pragma once

// What the enemies with a state machine have in common: the bosses, the lord and the secretary.

#include "enemies/bosses/JumpscareController.h"
#include "enemies/machine/StateController.h"
#include "scenes/kit/enemies/walker.h"

namespace vant {

class Camera;
class ChangeSkin;
struct LevelStage;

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
    /// In place of the bosses' heavy tread.
    std::string stepSound;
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

/// Hands him to the director and the player's camera as the level's boss.
void makeStageBoss(const LevelStage& stage, const Hunter& hunter);

/// The jester's skin, and the spectre's that he takes on in a puff of smoke.
ChangeSkin& addSkins(const Hunter& hunter, Character character);

struct CatchCameraOptions {
    std::string state;  ///< Also the trigger that starts it.
    Color light;
    float seconds = 2.45f;
};

/// A camera anchor below `root`, 1.4 m before the figure's face. That state of its animator pulls it in, lights the
/// face and follows the chest through the attack.
Animator& addCatchCamera(Object& root, const Figure& figure, const CatchCameraOptions& options);

/// A switched-off camera for a catch that wants one. It draws nothing: the player's own rides on its object.
Camera& addCarrierCamera(Object& anchor);

}  // namespace vant

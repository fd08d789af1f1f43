#pragma once

// What every enemy on two legs is made of, whatever runs its mind.

#include "enemies/shared/RagDollElement.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/shapes.h"
#include "scenes/kit/figures/figures.h"

namespace vant {

struct Walker {
    Object& root;
    Figure figure;
    CapsuleCollider& trunk;
    NavAgent& agent;
    /// Where his sight starts: inside his own collider, which his rays therefore never hit.
    Object& sight;
};

/// A solid figure with an agent. `separateBody` puts the figure on a child named "Body".
Walker addWalker(std::string name, Character character, const Placement& at, bool separateBody = false);

/// Plays that sound at each footfall.
void addFootsteps(const Walker& walker, const std::string& sound);
/// Plays that sound at him whenever his animator enters the state.
void soundOnEntering(const Walker& walker, std::string_view state, const std::string& sound);
/// Keeps him from walking on the spot while something holds him up.
void standWhenStill(const Walker& walker);
/// Puts him back where he was placed whenever he enters that state. Paths end beside a chair, never on it.
void keepSeat(const Walker& walker, std::string_view state);
/// The room that somebody who is not after the player leaves him: both bodies and a hand reaching out between them,
/// so that none of him comes before the camera.
constexpr float kPlayerClearance = 1.05f;

/// Moves him the last step to a place that his agent stops short of, or short of the player if he stands there.
void sidleTo(NavAgent& agent, const Pose& place);
/// A trigger a little wider than he is, for thrown things.
Object& addHitZone(Object& root, const Figure& figure);
/// Gives the figure on `root` a ragdoll, and returns the joints as the rules keep them.
RagDollJoints addRagdollJoints(Object& root, Character character);

}  // namespace vant

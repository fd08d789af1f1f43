#pragma once

#include "enemies/guards/NavMeshAgentController.h"
#include "enemies/guards/PatrolVarn.h"
#include "enemies/guards/SalJefe.h"
#include "scenes/kit/enemies/walker.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

class TarnInteraccionActivar;

struct SecurityGuardOptions {
    /// On the floor under his chair, facing his desk.
    Placement seat;
    /// On open floor before the computer that he mends, facing it, and at least 3.5 m from the seat.
    Placement repairSpot;
    /// Using it sends him off. Its box collider is then off until he sits again.
    Ref<TarnInteraccionActivar> lure;
    /// The director's `pcSeguro`: unlocked and activated as he leaves. Not the lure.
    Ref<TarnInteraccionActivar> guarded;
    /// Goes when the weapon hits him. May be empty.
    Ref<Object> obstacle;
};

/// The director's security guard. His animator's states are "type" on his chair, "walk" and "work" when he is off it.
SalJefe& addSecurityGuard(const LevelStage& stage, const SecurityGuardOptions& options);

/// A blind patroller who wanders between plain objects. A thrown doll fells him for 35 s.
PatrolVarn& addPatroller(const Placement& at, Refs<Object> points);

struct AgentGuardOptions {
    /// With 3 m of open floor ahead, unless `beatEnd` is given.
    Placement post;
    bool seated = false;
    /// With it he walks between his post and there, staying at each end for `staySeconds`.
    Ref<Object> beatEnd;
    float staySeconds = 12;
    /// Hidden until he is felled, which leaves it at his feet. May be empty.
    Ref<Object> pass;
};

/// A guard of the Hive. Whoever he sees within 5 m is sent back to the start point. spiders.h has his manager.
NavMeshAgentController& addAgentGuard(const LevelStage& stage, const AgentGuardOptions& options);

}  // namespace vant

#pragma once

// The second half of the Office's story: the meeting, the teleport, the base, and the five endings that lie that way.
// Each part has a file of its own with one function, declared below and called from base_story.cpp.

#include "scenes/office/base/staging.h"

namespace vant {

class CtrlRobot;
class GestorHaldoracion;
class PatrolVarn;

/// A hill far from the city, on which the endings that get there close.
struct Overlook {
    Ref<Object> set;
    Ref<Object> tower;
    Ref<Object> towerLights;  ///< Its windows and the company's mark.
    Vec3 towerTop;

    /// From where the onlookers stand. The city lies along +Z.
    Vec3 operator()(float x, float y, float z) const { return set->position() + Vec3(x, y, z); }
    /// Moves the cutscene here for the rest of its length. The level's light does not come back.
    void open(Screenplay& play, float at) const;
    /// Blows the tower up and lets it sink, in about seven seconds.
    void bringTowerDown(Screenplay& play, float at) const;
};

struct BaseStory {
    Office& office;
    const LevelStage& stage;
    GestorHaldoracion& hooks;
    Actor hero, envoy, boss, lord;
    Overlook overlook;

    Ref<CtrlRobot> cyborg;
    Refs<PatrolVarn> patrollers;
    /// The handle of the door between the safe rooms and the cyborg's hall.
    Ref<TarnInteraccionActivar> containmentDoor;
    Ref<Object> lordDoor;
    /// The envoy's way out for one, which is on offer until the bomb is made.
    Ref<Object> escapeCard;
    /// The zone at the workshop's door that says what the bomb needs.
    Ref<Object> bombReminder;
};

Overlook addOverlook();
void addContainmentDoor(BaseStory& story);
void addTeleportTrips(BaseStory& story);
void addEnvoy(BaseStory& story);
void addLordDoor(BaseStory& story);
void addWeaponQuest(BaseStory& story);

// The missions do without these.
void addMeeting(BaseStory& story);
void addGarrison(BaseStory& story);
void addDynamite(BaseStory& story);
void addOffer(BaseStory& story);
void addBombQuest(BaseStory& story);
void addBombEndings(BaseStory& story);
void addLordEnding(BaseStory& story);
void addVictory(BaseStory& story);

/// Raised once, when the player walks into that box. Unlike a trigger, it also notices him while he uses the eye.
Event<>& whenPlayerEnters(const Placement& at, Vec3 size);
/// Sends the patrollers to the far end of the briefing room, out of a cutscene's way.
void clearPatrollers(const BaseStory& story, Screenplay& play);

}  // namespace vant

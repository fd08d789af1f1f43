#pragma once

// What the Office's areas and quests share. Each has a file of its own with one function, declared below and called
// from office.cpp. The plan and its markers are in assets/levels/office/README.md.

#include <map>

#include "platform/level.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/kit/stage/level_site.h"

namespace vant {

class CogePassword;
class ControlAscensor;
class InteractableInventoryItemScript;
class JumpBoss;
class Lockdown;
class StateController;

/// One of the hypnotised staff of the open-plan floor.
struct OfficeWorker {
    std::string desk;  ///< The name of his desk's marker.
    Ref<Object> root;
    Figure figure;
    Ref<Object> spiral;  ///< On his screen.
};

struct Office : LevelSite {
    /// The hinged doors, by their marker's name without "door.".
    std::map<std::string, Doorway<Puerta>> doors;
    std::vector<OfficeWorker> workers;
    Refs<Object> lightBeams;
    Ref<JumpBoss> boss;
    Ref<InteractableInventoryItemScript> securityPass;
    Ref<StateController> secretary;
    Ref<CogePassword> terminal;  ///< Its object also carries the lord mission's Mision2.
    Ref<Lockdown> lockdown;
    Ref<ControlAscensor> elevator;

    /// The point at `offset` from a marker, in its own axes.
    Vec3 spot(std::string_view marker, Vec3 offset = {}) const { return at(marker, offset).position; }
    /// The story or the challenge is being played, not a mission.
    bool isStory() const;
};

/// An item with an icon. In the story, finding it shows the text of `nextStep`.
Object& addQuestItem(const Office& office, eInventoryItems kind, const Placement& at, const std::string& nextStep);
/// A button of the hints panel that the missions do without.
void addStoryHint(const Office& office, const std::string& key, Object& target);

void addDoors(Office& office);
void addHidingPlaces(Office& office);
void addLooseThings(Office& office);
void addLightBeams(Office& office);
void addWorkers(Office& office);
void addBoss(Office& office);
void addKeepsakes(Office& office);
void addAmbience(Office& office);
void addScares(Office& office);
void addSpirals(Office& office);
void addShutters(Office& office);
void addStoryNotes(Office& office);
void addCoffeeQuest(Office& office);
void addGuardQuest(Office& office);
void addSafeQuest(Office& office);
void addSecretaryQuest(Office& office);
void addVirusQuest(Office& office);
void addLiberation(Office& office);
void addAlarm(Office& office);
void addShortCut(Office& office);
void addCarPark(Office& office);
/// The story from the meeting on, which has the folder base/ to itself.
void addBaseStory(Office& office);
void addIntro(Office& office);
/// Last, because it rearranges what the others have built.
void addMissions(Office& office);

}  // namespace vant

#pragma once

// What the Office's areas and quests share. Each has a file of its own with one function, declared below and called
// from office.cpp. The plan and its markers are in assets/levels/office/README.md.

#include <map>

#include "platform/level.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

class InteractableInventoryItemScript;
class JumpBoss;

/// One of the hypnotised staff of the open-plan floor.
struct OfficeWorker {
    std::string desk;  ///< The name of his desk's marker.
    Ref<Object> root;
    Figure figure;
    Ref<Object> spiral;  ///< On his screen.
};

struct Office {
    Level& level;
    LevelStage stage;

    /// The hinged doors, by their marker's name without "door.".
    std::map<std::string, Doorway<Puerta>> doors;
    std::vector<OfficeWorker> workers;
    Refs<Object> lightBeams;
    Ref<JumpBoss> boss;
    Ref<InteractableInventoryItemScript> securityPass;

    /// A marker's place, moved by `offset` in its own axes.
    Placement at(std::string_view marker, Vec3 offset = {}) const;
    /// The places of a family of markers.
    std::vector<Placement> allAt(std::string_view family) const;
};

void addDoors(Office& office);
void addHidingPlaces(Office& office);
void addLooseThings(Office& office);
void addLightBeams(Office& office);
void addWorkers(Office& office);
void addBoss(Office& office);
void addCoffeeQuest(Office& office);
void addIntro(Office& office);
/// Last, because it rearranges what the others have built.
void addMissions(Office& office);

}  // namespace vant

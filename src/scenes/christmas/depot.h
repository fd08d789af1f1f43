#pragma once

// What the Christmas level's areas and quests share. Each has a file of its own with one function, declared below and
// called from christmas.cpp. The plan is in assets/levels/christmas/README.md.

#include "platform/cutscene.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/kit/stage/level_site.h"

namespace vant {

class BarrilExplosivo;
class BreakForce;
class ClipPlayer;
class CubeManager;
class JumpSanta;
class Lanzallamas;
class StateController;
class TarnInteraccionActivar;
struct DoorOptions;

/// Something that bars the way until a step of the story is done.
struct Barrier {
    Vec3 front;  ///< Where to stand before it.
    std::function<bool()> isShut;
};

/// Listeners that keep a copy have what had been added by then.
struct Depot : LevelSite {
    /// In the order of the story.
    std::vector<Barrier> barriers;
    Ref<TarnInteraccionActivar> shedDoor;
    Refs<TarnInteraccionActivar> centreDoors;
    Ref<CubeManager> cars;
    Ref<Object> carConsole, shedKey, snowboard, crowbar, fuelKey, pass, hammer;
    Ref<Lanzallamas> flamethrower;
    Refs<BarrilExplosivo> barrels;
    Refs<Object> barrelSpots, detonators;
    Refs<BreakForce> nodes;

    Ref<Object> tower;
    /// The way out, with the clips "Open" and "Slam".
    Ref<ClipPlayer> gate;

    Ref<JumpSanta> boss;
    Ref<StateController> bossMind;
    /// Plays the boss in cutscenes. It is inactive outside them.
    Ref<Object> bossDouble;

    Spot by(std::string_view marker, Vec3 offset = {}) const { return at(marker, offset).position; }
};

void addSurroundings(Depot& depot);
void addWeather(Depot& depot);
void addFurnishings(Depot& depot);
void addMainGate(Depot& depot);
void addNursery(Depot& depot);
void addCarPark(Depot& depot);
void addFlamethrowerQuest(Depot& depot);
void addCentre(Depot& depot);
void addBoss(Depot& depot);
void addOpeningCutscenes(Depot& depot);
void addExplosionEnding(Depot& depot);
void addPresentsQuest(Depot& depot);
void addEvidenceQuest(Depot& depot);
void addBadEndings(Depot& depot);
void addHints(Depot& depot);

/// Hangs a locked door in that marker's doorway.
TarnInteraccionActivar& addBarrierDoor(Depot& depot, std::string_view marker, Vec3 front, DoorOptions options);

/// Stops whatever could still take the screen from an ending: the countdown, a catch and the next day.
void haltPlay(const Depot& depot);
/// Starts the script of an ending's cutscene, which the real boss must keep out of.
Cutscene endingScript(const Depot& depot, float seconds);
/// Pushes the fog back for as long as the script runs, so that it shows more than the nearest wall.
void thinFog(Cutscene& script);
/// One of the staff, awake, for a cutscene. He starts inactive.
Object& addExtra(Character who, const Placement& at);

}  // namespace vant

// Doors, hiding places, notes, dolls and sounds that belong to no quest.

#include "platform/audio.h"
#include "scenes/hive/hive_scene.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/doors/hiding_places.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/player/light_beam.h"
#include "scenes/kit/sound/floors.h"

namespace vant {
namespace {

// Each name is looked up as a "door." marker, so a new door needs both an entry here and a marker
// of that name in the level. The plant's gate takes only its place, while the gates in
// addPassCardQuests also take a level and the cables.
void addDoors(const Hive& hive) {
    using enum DoorLook;
    const std::pair<std::string, DoorLook> doors[] = {{"bedroom", Wood}, {"flat", Wood},         {"games", Office},
                                                      {"pen", Metal},    {"switch-room", Metal}, {"security", Security},
                                                      {"overseer", Wood}};
    for (const auto& [name, look] : doors) addDoor(hive.at("door." + name), {.look = look});
    addGate(hive.at("gate.plant"));
}

void addNotes(const Hive& hive) {
    // The loop variable is a std::string because + cannot join two literals. "diary" gives the
    // text key "Hive/note/diary" and the marker "note.diary", so one name has to exist in both
    // places.
    for (const std::string name : {"diary", "mother", "overseer"})
        addNote("Hive/note/" + name, hive.at("note." + name));
    for (const std::string name :
         {"notice", "arcade", "plant", "guard", "nest", "spiders", "cameras", "order", "fuel", "machine", "boxes"}) {
        addNote("Hive/note/" + name, hive.at("note." + name), NoteLook::Pinned);
    }
}

void addAmbience(const Hive& hive) {
    const std::pair<const char*, const char*> sounds[] = {
        {"living-room", "AmbientScreen"}, {"landing", "AmbientLamp"},     {"games-room", "AmbientFridge"},
        {"laundry", "AmbientDrips"},      {"corridor-2", "AmbientPlant"}, {"plant", "AmbientHive"},
        {"nest", "AmbientDrips"},         {"booth", "AmbientServers"},    {"switch-room", "AmbientElectric"},
        {"fuel-store", "AmbientDrips"},   {"core", "AmbientHive"},        {"warehouse", "AmbientPlant"}};
    // A sound sits in the middle of its room's bounds and needs no marker of its own. Rooms may
    // share a group, as the laundry, the nest and the fuel store do.
    for (const auto& [room, group] : sounds) {
        createObject("Ambience", hive.level.roomBounds(room).center()).add<AmbientSound>().group = group;
    }
    // buildHive starts the player with StepHard; these lists name the rooms that have other steps.
    addFloorSounds(
        hive.level, hive.stage.player,
        {{"StepCarpet", {"bedroom", "games-room", "security", "overseer", "nest"}},
         {"StepMetal", {"corridor-1", "corridor-2", "corridor-3", "airlock", "checkpoint", "gallery", "pen"}}});
}

}  // namespace

void addFurnishings(Hive& hive) {
    addDoors(hive);
    addNotes(hive);
    addAmbience(hive);
    for (const Placement& at : hive.allAt("cabinet")) addCabinet(at);
    for (const Placement& at : hive.allAt("hiding-spot")) addHidingSpot(at);
    // Dolls that lie in the open are passed to reveal(), while addLockers places its dolls without
    // that call.
    for (const Placement& at : hive.allAt("doll")) hive.reveal(addThrowable(Throwable::Doll, at).object());
    for (const Placement& lamp : hive.allAt("light-beam")) {
        // The lamp's height above y = 0 is passed as well as its position: a lamp at y = 2.5
        // passes 2.5.
        addLightBeam(hive.stage.player, lamp.position, lamp.position.y, Color::hex(0xffd090));
    }
}

}  // namespace vant

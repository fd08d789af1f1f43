// Whatever no quest needs: plain doors, hiding places, notes and things to throw or burn.

#include "scenes/christmas/depot.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/doors/hiding_places.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/player/light_beam.h"
#include "scenes/kit/puzzles/burnables.h"

namespace vant {
namespace {

// Cones are placed by their middles, so the tiers span 0.35 to 1.35, 1.05 to 1.85 and 1.6 to 2.3.
// The overlaps leave no gap in the tree, and the trunk ends inside the lowest tier.
Shapes dryTreeModel() {
    Shapes tree;
    tree.sides(6).paint(0x584028).cylinder({0, 0.25f, 0}, 0.07f, 0.5f).faceted().sides(8);
    tree.paint(0x8c6c34).cone({0, 0.85f, 0}, 0.65f, 1, 0.25f);
    return tree.paint(0x9c7c3c).cone({0, 1.45f, 0}, 0.48f, 0.8f, 0.14f).cone({0, 1.95f, 0}, 0.3f, 0.7f);
}

// One name makes both the text key and the marker: "gate" gives "Depot/note/gate" and "note.gate".
// A new note needs both to exist.
void addNotes(const Depot& depot) {
    const auto add = [&](const std::string& name, NoteLook look) {
        addNote("Depot/note/" + name, depot.at("note." + name), look);
    };
    for (const char* name : {"lodge", "canteen", "office", "tools"}) add(name, NoteLook::Lying);
    for (const char* name : {"gate", "cars", "hall", "wrapping", "yard", "boiler", "fuel", "centre"})
        add(name, NoteLook::Pinned);
}

}  // namespace

void addFurnishings(Depot& depot) {
    for (const char* door : {"door.lodge", "door.canteen", "door.office", "door.wrapping", "door.boiler"})
        addDoor(depot.at(door), {.look = DoorLook::Wood});

    // Grouped markers are furnished one by one, so adding another to the level needs no change
    // here, and a group without markers adds nothing.
    for (const Placement& place : depot.allAt("cabinet")) addCabinet(place);
    for (const Placement& place : depot.allAt("hiding-spot")) addHidingSpot(place);
    for (const Placement& place : depot.allAt("curtain")) addCurtain(place, {2, 2.3f}, 0x8c2024);
    addNotes(depot);

    for (const Placement& place : depot.allAt("snowball")) addThrowable(Throwable::Snowball, place);
    for (const Placement& place : depot.allAt("can")) addThrowable(Throwable::Can, place);
    for (const Placement& place : depot.allAt("mug")) addThrowable(Throwable::Mug, place);
    for (const Placement& lamp : depot.allAt("light-beam"))
        addLightBeam(depot.stage.player, lamp.position, lamp.position.y);

    for (const Placement& place : depot.allAt("burnable-tree")) addBurnable("DryTree", place, dryTreeModel());
    addExplodingVan(depot.at("van"), 0x2c7c54);
    // Takes the position alone, so turning this marker changes nothing.
    addPaperBalloon(depot.at("balloon").position);
}

}  // namespace vant

// The ice and the pass bar the way to the centre, where the nodes are broken and the barrels armed.

#include "flow/game/GameGestor.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/burnables.h"
#include "scenes/kit/puzzles/explosives.h"
#include "scenes/kit/puzzles/keypads.h"

namespace vant {
namespace {

void addIceWall(Depot& depot) {
    // The block is larger than its marker: one 3 wide and 2.5 high gives ice 3.3 by 2.6, and 0.9
    // thick.
    const Vec3 size{Vec2(depot.level.marker("ice-wall").size) + Vec2(0.3f, 0.1f), 0.9f};
    Object& ice = addIceBlock("IceWall", depot.at("ice-wall"), size);
    ice.add<InteractableStaticScript>().interactionString = "Depot/ice";
    // There is no handle to ask here, unlike at a door, so the wall counts as shut while its Ref
    // still holds an object.
    depot.barriers.push_back({depot.at("ice-wall", kBack * 1.6f).position, [ice = Ref(ice)] { return bool(ice); }});
}

void addPassAndDoors(Depot& depot) {
    const Safe safe = addSafe(depot.at("safe"), depot.at("safe-code"));
    auto& pass = addItem(eInventoryItems::KEYCARD, safe.inside, {.name = "Depot/pass", .storedAtOnce = true});
    pass.obtained.add(depot.stage.game, &GameGestor::SacaTexto, "Depot/passFound");
    depot.pass = pass.object();

    // One pass serves both doors. addBoss goes through centreDoors to learn when the centre has
    // been opened, so a door missing from that list would not extend his round.
    for (const char* marker : {"door.centre", "door.powder"}) {
        depot.centreDoors.emplace_back(addBarrierDoor(
            depot, marker, kBack,
            {.key = eInventoryItems::KEYCARD, .refusal = "Depot/centreLocked", .look = DoorLook::Security}));
    }
}

/// A detonator lies under it.
void addStrawHeap(Depot& depot) {
    Shapes straw;
    // The profile narrows from a radius of 0.75 on the floor to a point at a height of 0.9.
    straw.paint(0xe0c068).sides(9).lathe({}, {{0.75f, 0}, {0.65f, 0.35f}, {0.4f, 0.7f}, {0, 0.9f}});
    Object& heap = addBurnable("StrawHeap", depot.at("straw-heap"), straw, "straw").object();
    heap.add<InteractableStaticScript>().interactionString = "Depot/straw";
    depot.detonators.emplace_back(addDetonator(depot.at("straw-heap", kUp * 0.02f)));
}

}  // namespace

void addCentre(Depot& depot) {
    addIceWall(depot);
    addPassAndDoors(depot);

    // Nodes and barrels are handed the same puzzle object, which ties them into one task.
    auto& puzzle = createObject("Demolition").add<PuzzExplode>();
    const PlayerKit& player = depot.stage.player;
    for (const Placement& place : depot.allAt("node")) depot.nodes.emplace_back(addNode(puzzle, player, place));
    for (const Placement& place : depot.allAt("barrel")) depot.barrels.emplace_back(addBarrel(puzzle, player, place));
    // Each tank marker needs a partner with ".spot" added to its name: "tank.a" would take its
    // barrel spot from "tank.a.spot".
    for (const Marker& tank : depot.level.markers("tank"))
        depot.barrelSpots.emplace_back(addBarrelSpot(depot.at(tank.name + ".spot")).object());
    for (const Placement& place : depot.allAt("detonator")) depot.detonators.emplace_back(addDetonator(place));
    // Appends its own detonator, which therefore comes last in the list, after the marked ones.
    addStrawHeap(depot);
    // Gets a default placement instead of a marker. It has to exist before addBoss, which
    // dereferences it.
    depot.hammer = addHammer({});
}

}  // namespace vant

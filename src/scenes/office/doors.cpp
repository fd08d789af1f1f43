/*
 * Builds the office's doors from one table, which gives each its key, look and refusal, while
 * place and size come from the level's markers. Each finished doorway is filed in office.doors
 * under its short name. The short cut and the guard's quest look doors up there, so addDoors() has
 * to run before them.
 */
#include "player/interaction/InteraccionLlaveSalida.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

// A refused and a successful use both end in actuateDoors, so that method runs whatever the
// outcome of the key check.
TarnInteraccionActivar& addExitLock(Object& handle) {
    auto& lock = handle.add<InteraccionLlaveSalida>();
    lock.Nousable = "Base/door/front";
    lock.ActivationFailureEvent.add(lock, &InteraccionLlaveSalida::actuateDoors);
    lock.ActivationEvent.add(lock, &InteraccionLlaveSalida::actuateDoors);
    return lock;
}

}  // namespace

void addDoors(Office& office) {
    using enum eInventoryItems;
    const std::pair<std::string, DoorOptions> doors[] = {
        {"rest", {}},
        {"copies", {}},
        {"kitchen-south", {}},
        {"kitchen-east", {}},
        {"washroom", {}},
        {"boss", {.look = DoorLook::Wood}},
        {"boss-private", {.look = DoorLook::Wood}},
        {"meeting", {.key = KEYREUNION, .look = DoorLook::Wood}},
        {"meeting-side", {.key = KEYREUNION, .look = DoorLook::Wood}},
        {"security", {.key = KEYCARD, .look = DoorLook::Security}},
        {"store", {.key = KEYALMACEN, .look = DoorLook::Metal}},
        {"server", {.key = SIEMPREBLOCK, .refusal = "Office/server/locked", .look = DoorLook::Security}},
        {"teleport", {.key = SIEMPREBLOCK, .refusal = "Base/door/teleport", .look = DoorLook::Security}},
        // The way out says why it will not open, until the cyborg is down.
        {"front", {.key = SIEMPREBLOCK, .look = DoorLook::Metal, .handleKind = addExitLock}},
    };
    // Taken by value, because the marker's size is written into the options while the table stays
    // const. The entry "rest" reads the marker "door.rest" and is filed as "rest".
    for (auto [name, options] : doors) {
        const Marker& marker = office.level.marker("door." + name);
        options.size = Vec2(marker.size);
        const Doorway<Puerta> doorway = addDoor(marker.pose(), options);
        doorway.root.name = marker.name;
        office.doors.emplace(name, doorway);
    }
}

}  // namespace vant

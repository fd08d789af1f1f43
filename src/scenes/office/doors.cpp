#include "scenes/office/office_scene.h"

namespace vant {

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
        {"front", {.key = SIEMPREBLOCK, .refusal = "Base/door/front", .look = DoorLook::Metal}},
    };
    for (auto [name, options] : doors) {
        const Marker& marker = office.level.marker("door." + name);
        options.size = Vec2(marker.size);
        const Doorway<Puerta> doorway = addDoor(marker.pose(), options);
        doorway.root.name = marker.name;
        office.doors.emplace(name, doorway);
    }
}

}  // namespace vant

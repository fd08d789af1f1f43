// The arcade cabinet, the ride through the laundry, and the code of the corridor's door.

#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "scenes/hive/hive_scene.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/doors/storage.h"
#include "scenes/kit/enemies/hunter.h"
#include "scenes/kit/enemies/small_enemies.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/puzzles/vacuum.h"

namespace vant {
namespace {

constexpr eInventoryItems kNoKey = eInventoryItems::SIEMPREBLOCK;

/// A rolled carpet across the laundry's door, which no vacuum gets over.
Object& addCarpetRoll(const Marker& door) {
    Object& roll = placeObject("CarpetRoll", door.pose());
    showModel(roll, Shapes().paint(0x8c3c28).cylinder({{0, 0.2f, 0}, {0, 0, 90}}, 0.2f, door.size.x, 0.03f), "carpet");
    roll.add<BoxCollider>(Vec3(door.size.x, door.size.y, 0.4f), kUp * door.size.y / 2.0f);
    roll.setActive(false);
    return roll;
}

LockBay bayOf(const Hive& hive, const std::string& symbol) {
    const Marker& entrance = hive.level.marker("bay." + symbol);
    return {hive.at("lock." + symbol), entrance.pose(), Vec2(entrance.size), hive.at("digits." + symbol)};
}

void addRivals(const Hive& hive) {
    for (const std::string lane : {"west", "north", "east"}) {
        const std::vector<Placement> stops = hive.allAt("vacuum-" + lane);
        Refs<Object> round;
        for (const Placement& stop : stops) round.emplace_back(addWayPoint(stop, 0));
        addVacuumEnemy(hive.stage, stops.front(), round, 1.6f);
    }
}

/// Short cuts between the rows of washing machines.
void addHatches(const Hive& hive, PuzzRoomBa& locks) {
    for (const Placement& at : hive.allAt("hatch")) {
        locks.SpecialDoors.emplace_back(
            addSlidingDoor(at, {.key = kNoKey, .refusal = "Hive/hatchLocked", .size = {1.1f, 1.25f}, .framed = true})
                .handle);
    }
}

/// Each lock frees one locker with a neighbour's note and one with a doll.
void addLockers(const Hive& hive, PuzzRoomBa& locks) {
    for (const Placement& at : hive.allAt("locker")) {
        const Storage locker = addLocker(at, {.key = kNoKey, .refusal = "Hive/lockerLocked"});
        const size_t number = locks.PlayerDoors.size();
        const Pose shelf = locker.inside.front()->pose();
        if (number % 2 == 0) {
            addNote(fmt::format("Hive/note/locker{}", number / 2 + 1), shelf);
        } else {
            addThrowable(Throwable::Doll, shelf, {.canBePutBack = false});
        }
        locks.PlayerDoors.push_back(locker.handles.front());
    }
}

}  // namespace

void addLaundryQuest(Hive& hive) {
    const CatchGame arcade = addCatchGame(hive.stage, hive.at("arcade"), hive.at("vacuum-start"));
    arcade.game.coliderAlfombra = addCarpetRoll(hive.level.marker("door.laundry"));
    PuzzRoomBa& locks = addVacuumLocks(
        hive.stage, arcade, {bayOf(hive, "rhombus"), bayOf(hive, "circle"), bayOf(hive, "diamond")}, hive.at("keypad"));
    hive.codeMemo = locks.codeFinal->object().parent();
    addRivals(hive);
    addHatches(hive, locks);
    addLockers(hive, locks);
}

}  // namespace vant

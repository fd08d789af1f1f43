// The arcade cabinet, the ride through the laundry, and the code of the corridor's door.

#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "puzzles/effects/PoolParticleHelper.h"
#include "puzzles/vacuum/GestorMiniGame.h"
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

/// A spray of stars off the catcher at each catch. One catch may follow another before the last spray is over, so each
/// starts it again from nothing; the end of the game clears it.
void addCatchSparkle(GestorMiniGame& game) {
    Object& catcher = *game.blockGame->findChild("Catcher");
    Object& sparkle = catcher.addChild("Sparkle", {0, 0.15f, -0.3f}, euler(-90, 0, 0));
    auto& stars = sparkle.add<ParticleEmitter>(
        ParticleStyle{.duration = 0.3f,
                      .loops = false,
                      .burst = 14,
                      .lifetime = {0.35f, 0.6f},
                      .box = {0.8f, 0, 0},
                      .cone = 55,
                      .speed = {1.8f, 3.4f},
                      .gravity = 7,
                      .attached = true,
                      .shape = ParticleShape::Star,
                      .size = {0.2f, 0.32f},
                      .growth = 0.4f,
                      .spin = 240,
                      .colors = {Color::hex(0xfff0c0), Color::hex(0xffb020), Color::hex(0x40e0d0, 0)}});
    stars.playOnEnable = false;
    auto& helper = sparkle.add<PoolParticleHelper>();
    catcher.get<Animator>()->state("Come").entered.add(helper, &PoolParticleHelper::Play);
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
    addCatchSparkle(arcade.game);
    PuzzRoomBa& locks = addVacuumLocks(
        hive.stage, arcade, {bayOf(hive, "rhombus"), bayOf(hive, "circle"), bayOf(hive, "diamond")}, hive.at("keypad"));
    hive.codeMemo = locks.codeFinal->object().parent();
    addRivals(hive);
    addHatches(hive, locks);
    addLockers(hive, locks);
}

}  // namespace vant

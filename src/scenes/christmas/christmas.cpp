/*
 * Builds the level by loading its file, setting up the stage and passing one Depot through a
 * function for each area and quest. Later functions rely on what earlier ones stored there:
 * addBoss needs the hammer and the doors from addCentre, and addEvidenceQuest and addBadEndings
 * need the boss's double from addBoss.
 */
#include "scenes/christmas/christmas.h"

#include "common/layers.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {

TarnInteraccionActivar& addBarrierDoor(Depot& depot, std::string_view marker, Vec3 front, DoorOptions options) {
    // The marker decides the size, so a size set by the caller is overwritten.
    options.size = Vec2(depot.level.marker(marker).size);
    TarnInteraccionActivar& handle = addDoor(depot.at(marker), options).handle;
    // The door stops being a barrier once its handle no longer requires an item.
    depot.barriers.push_back(
        {depot.at(marker, front).position, [handle = Ref(handle)] { return handle->requiereObjetoInventario; }});
    return handle;
}

void buildChristmas() {
    // Walls and furniture take scorch marks; snow does not.
    Level& level =
        loadLevel("christmas", {.floors = {layers::Suelo}, .walls = {.tag = "Stone"}, .furniture = {.tag = "Wood"}});
    // Lives only until this function returns, so callbacks have to hold copies or Refs, not a
    // reference to it.
    Depot depot{{level, addStage({.player = {.start = level.marker("start").pose()}, .kind = LevelKind::Christmas})}};

    addSurroundings(depot);
    addWeather(depot);
    addFurnishings(depot);
    addMainGate(depot);
    addNursery(depot);

    addCarPark(depot);
    addFlamethrowerQuest(depot);
    addCentre(depot);
    addBoss(depot);
    addHints(depot);

    addOpeningCutscenes(depot);
    addExplosionEnding(depot);
    addPresentsQuest(depot);
    addEvidenceQuest(depot);
    addBadEndings(depot);
    addDeathCutscene(depot.stage, Character::ChristmasBoss);
}

}  // namespace vant

/*
 * Fills the office with small things to pick up or throw, and with the beams under its lamps.
 * Positions come from level markers, and what lies at each is chosen by simple rotation, so the
 * same level gives the same office.
 */
#include "scenes/office/office_scene.h"

#include "flow/missions/GestorMision.h"
#include "scenes/kit/doors/storage.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/player/light_beam.h"
#include "scenes/kit/puzzles/props.h"
#include "scenes/kit/stage/hints.h"

namespace vant {
namespace {

void addThingsToThrow(const Office& office) {
    using enum Throwable;
    constexpr Throwable kOnTheFloor[] = {Doll, Can, PaperBall};
    constexpr Throwable kOnFurniture[] = {Mug, Doll, Stapler};
    constexpr float kLowestTop = 0.3f;
    size_t count = 0;
    for (const Placement& at : office.allAt("throwable")) {
        // The turn advances for floor and furniture alike, so the second marker gets a Can on the
        // floor but a Doll on a desk. Both lists must stay equally long.
        const size_t turn = count++ % std::size(kOnTheFloor);
        addThrowable(at.position.y < kLowestTop ? kOnTheFloor[turn] : kOnFurniture[turn], at);
    }
    for (const Placement& at : office.allAt("doll")) addItemIcon(office.stage, addThrowable(Doll, at).object());
}

void addDrawers(const Office& office) {
    bool isChest = false;
    for (const Placement& at : office.allAt("drawers")) {
        const Storage storage = isChest ? addChestOfDrawers(at) : addFilingCabinet(at);
        const Ref<Object> top = storage.inside.front();
        // The thing hangs from the first compartment, so it belongs to the drawer and not to the
        // room.
        addThrowable(isChest ? Throwable::Stapler : Throwable::PaperBall, top->pose(), {.parent = top});
        isChest = !isChest;
    }
}

}  // namespace

void addLooseThings(Office& office) {
    addThingsToThrow(office);
    addDrawers(office);
    addBananaPeel(office.at("peel"));
    office.stage.missions->llaveCuartito =
        addQuestItem(office, eInventoryItems::KEYALMACEN, office.at("item.store-key"), "Office/next/store");
    addQuestItem(office, eInventoryItems::KEYREUNION, office.at("item.meeting-key"), "Office/next/meetingRoom");
}

void addLightBeams(Office& office) {
    for (const Marker& lamp : office.level.markers("light-beam")) {
        // The room is looked up half a metre below the lamp. A lamp at 2.8 over a floor at 0 gets
        // a beam 2.8 long.
        const float floor = office.level.roomBounds(office.level.roomAt(lamp.position + kDown * 0.5f)).min.y;
        office.lightBeams.emplace_back(addLightBeam(office.stage.player, lamp.position, lamp.position.y - floor));
    }
}

}  // namespace vant

/*
 * Puts a hiding place at each spot the level marks for one.
 */
#include "scenes/kit/doors/hiding_places.h"

#include "scenes/office/office_scene.h"

namespace vant {

void addHidingPlaces(Office& office) {
    for (const Placement& at : office.allAt("cabinet")) addCabinet(at);
    for (const Placement& at : office.allAt("hiding-spot")) addHidingSpot(at);
    for (const Marker& curtain : office.level.markers("curtain")) addCurtain(curtain.pose(), Vec2(curtain.size));
    // The desk's own marker only lends its name; the hideout stands at a second marker, that name
    // plus ".under".
    for (const Marker& desk : office.level.markers("hiding-desk")) addDeskHideout(office.at(desk.name + ".under"));
}

}  // namespace vant

#include "scenes/kit/enemies/office_boss.h"
#include "scenes/office/office_scene.h"

namespace vant {

void addBoss(Office& office) {
    // His first walk leads away from the player's room, and when he gives up he heads for the middle of the floor.
    std::vector<Placement> stops = office.allAt("waypoint");
    for (const std::string_view room : {"open-plan", "corridor-east"}) {
        const auto isThere = [&](const Placement& stop) { return office.level.roomAt(stop.position + kUp) == room; };
        const auto stop = std::ranges::find_if(stops, isThere);
        if (stop != stops.end()) std::rotate(stops.begin(), stop, stop + 1);
    }

    Refs<Object> round;
    for (const Placement& stop : stops) round.emplace_back(addWayPoint(stop));
    office.boss = addOfficeBoss(office.stage, office.at("boss"), round).boss;
}

}  // namespace vant

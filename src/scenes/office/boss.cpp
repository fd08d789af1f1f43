#include "scenes/kit/enemies/office_boss.h"
#include "scenes/office/office_scene.h"

namespace vant {

void addBoss(Office& office) {
    Refs<Object> round;
    for (const Placement& stop : office.allAt("waypoint")) round.emplace_back(addWayPoint(stop));
    office.boss = addOfficeBoss(office.stage, office.at("boss"), round).boss;
}

}  // namespace vant

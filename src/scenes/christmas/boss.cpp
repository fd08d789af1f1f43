#include "flow/game/ChristmasGestor.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "puzzles/christmas/Lanzallamas.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/enemies/christmas_boss.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

/// A figure of eight through the yards and the sheds. The second stop is the one that he gives up to.
constexpr const char* kRound[] = {"loading-yard", "yard", "canteen", "hall", "wrapping", "stable"};

}  // namespace

void addBoss(Depot& depot) {
    Refs<Object> round;
    for (const std::string stop : kRound) round.emplace_back(addWayPoint(depot.at("waypoint." + stop)));
    const ChristmasBoss santa = addChristmasBoss(depot.stage, depot.at("boss"), round, *depot.hammer);
    santa.hunter.mind.lanzallamas = depot.flamethrower;
    depot.stage.christmas->santaAI = santa.marker;
    depot.boss = santa.boss;
    depot.bossMind = santa.hunter.mind;

    // Once the centre is open, he looks in there on each round.
    const Ref<Object> centre = addWayPoint(depot.at("centre-waypoint"));
    for (const Ref<TarnInteraccionActivar>& door : depot.centreDoors) {
        door->ActivationEvent.add([mind = depot.bossMind, centre] {
            if (mind->wayPointList.back() != centre) mind->wayPointList.push_back(centre);
        });
    }

    depot.bossDouble = createObject("BossDouble");
    addFigure(*depot.bossDouble, Character::ChristmasBoss);
    depot.bossDouble->setActive(false);
}

}  // namespace vant

// The hints panel. Each button leads to what is of use now: the thing while it lies about, then the place that it is
// for, and before either of them whatever still bars the way.

#include "scenes/kit/stage/hints.h"

#include "common/layers.h"
#include "flow/game/GameGestor.h"
#include "frontend/adverts/AdsGestion.h"
#include "platform/navigation.h"
#include "player/core/TarniPlayer.h"
#include "puzzles/christmas/BarrilExplosivo.h"
#include "puzzles/christmas/BreakForce.h"
#include "puzzles/christmas/CubeManager.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

using Goal = std::function<Vec3(const Depot&)>;

/// Sets the panel's targets down whenever it opens.
class Signposts : public Component {
public:
    explicit Signposts(Depot depot) : depot_(std::move(depot)) {}

    void add(int number, const std::string& key, Goal goal) {
        posts_[number] = {createObject("Signpost"), std::move(goal)};
        addHint(depot_.stage, number, key, posts_[number].target);
    }

    /// The line stops short of what was asked for, and he should know why.
    void explainDetour() {
        const auto post = posts_.find(depot_.stage.adverts->pideObjeto);
        if (post != posts_.end() && post->second.isDetour) depot_.stage.game->SacaTexto("Depot/hint/barred");
    }

private:
    struct Post {
        Ref<Object> target;
        Goal goal;
        bool isDetour = false;
    };

    /// A place by the goal that he can walk to. The nearest free floor may be a gap behind the furniture.
    std::optional<Vec3> placeToStand(Vec3 feet, Vec3 goal) const {
        constexpr float kStep = 1.2f;
        for (const Vec3& side : {Vec3(0), kLeft, kRight, kForward, kBack}) {
            const NavPath way = findPath(feet, goal + side * kStep);
            if (way.status != PathStatus::Complete) continue;
            const Vec3 end = way.corners.back();
            if (depot_.level.roomAt(end + kUp) == depot_.level.roomAt(goal + kUp)) return end;
        }
        return {};
    }

    void onEnable() override {
        const Vec3 feet = TarniPlayer::Instance->piesPlayer->position();
        const auto barrier = std::ranges::find_if(depot_.barriers, [](const Barrier& each) { return each.isShut(); });
        for (auto& [number, post] : posts_) {
            const Vec3 goal = flat(post.goal(depot_));
            const std::optional<Vec3> stand = placeToStand(feet, goal);
            post.isDetour = !stand && barrier != depot_.barriers.end();
            post.target->setPosition(post.isDetour ? barrier->front : stand.value_or(goal));
        }
    }

    Depot depot_;
    std::map<int, Post> posts_;
};

bool liesAbout(const Ref<Object>& item) { return item && item->isActive() && item->layer() != layers::ExamineObject; }

Goal before(std::string marker, float metres = 1) {
    return [=](const Depot& depot) { return depot.at(marker, kForward * metres).position; };
}

Goal itemOrElse(Ref<Object> item, Goal use) {
    return [=](const Depot& depot) { return liesAbout(item) ? item->position() : use(depot); };
}

Vec3 wayToShedKey(const Depot& depot) {
    if (!depot.cars->puzzleWon) return depot.carConsole->pointToWorld(kForward);
    return itemOrElse(depot.shedKey, before("door.shed", -1))(depot);
}

Vec3 freeSpot(const Depot& depot) {
    const auto isFree = [](const Ref<Object>& spot) { return spot->get<Collider>()->isRunning(); };
    const auto spot = std::ranges::find_if(depot.barrelSpots, isFree);
    return (spot == depot.barrelSpots.end() ? depot.barrelSpots.front() : *spot)->position();
}

Vec3 looseBarrel(const Depot& depot) {
    for (const Ref<BarrilExplosivo>& barrel : depot.barrels) {
        if (!barrel->isPlaced && liesAbout(barrel->object())) return barrel->object().position();
    }
    return freeSpot(depot);
}

Vec3 unarmedBarrel(const Depot& depot) {
    for (const Ref<BarrilExplosivo>& barrel : depot.barrels) {
        if (!barrel->hasDetonator && liesAbout(barrel->object())) return barrel->object().position();
    }
    return freeSpot(depot);
}

/// There are more nodes than buttons, so the buttons count those that are still whole.
Goal wholeNode(int number) {
    return [number](const Depot& depot) {
        Refs<BreakForce> whole = depot.nodes;
        std::erase_if(whole, [](const Ref<BreakForce>& node) { return node->isBroken; });
        return whole.empty() ? looseBarrel(depot) : whole[number % whole.size()]->object().pointToWorld(kForward);
    };
}

}  // namespace

void addHints(Depot& depot) {
    auto& posts = depot.stage.adverts->PanelPistas->add<Signposts>(depot);
    depot.stage.adverts->hintEarned.add(posts, &Signposts::explainDetour);

    // In the order of the story. The numbers are the advert gateway's.
    posts.add(7, "Depot/hint/shedKey", wayToShedKey);
    posts.add(0, "Depot/hint/snowboard", itemOrElse(depot.snowboard, before("drift", 1.8f)));
    posts.add(1, "Depot/hint/crowbar", itemOrElse(depot.crowbar, before("key-cabinet")));
    posts.add(2, "Depot/hint/cabinet", before("key-cabinet"));
    posts.add(3, "Depot/hint/fuelKey", itemOrElse(depot.fuelKey, before("door.fuel", -1)));
    posts.add(5, "Depot/hint/code", before("safe-code"));
    posts.add(4, "Depot/hint/safe", before("safe"));
    posts.add(6, "Depot/hint/pass", itemOrElse(depot.pass, before("door.centre", -1)));
    addHint(depot.stage, kBossAdviceHint, "Depot/hint/hammer");
    posts.add(8, "Depot/hint/barrels", looseBarrel);
    posts.add(12, "Depot/hint/tanks", freeSpot);
    for (int i = 0; i < 3; ++i)
        posts.add(9 + i, fmt::format("Depot/hint/detonator{}", i + 1),
                  itemOrElse(depot.detonators.at(i), unarmedBarrel));
    for (int i = 0; i < 3; ++i) posts.add(14 + i, fmt::format("Depot/hint/node{}", i + 1), wholeNode(i));

    for (const Ref<Object>& item :
         {depot.shedKey, depot.snowboard, depot.crowbar, depot.fuelKey, depot.pass, depot.hammer})
        addItemIcon(depot.stage, *item);
    for (const Ref<Object>& detonator : depot.detonators) addItemIcon(depot.stage, *detonator);
}

}  // namespace vant

// What a player keeps from one run to the next: his coins and the figures of the daily rewards.

#include "flow/missions/GestorMision.h"
#include "frontend/rewards/GestorReward.h"
#include "scenes/kit/figures/ornaments.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/props.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

constexpr int kCoinsInARun = 10;

Object& addRewardFigure(const std::string& name, Figurine which, const Placement& at) {
    Object& figure = placeObject(name, at);
    addFigurine(figure, which);
    figure.setActive(false);
    return figure;
}

}  // namespace

void addKeepsakes(Office& office) {
    office.stage.missions->monedas = addCoins(kCoinsInARun, office.allAt("coin"), office.at("coin-bag")).Monedas;

    GestorReward& rewards = *office.stage.rewards;
    const std::vector<Placement> shelf = office.allAt("figure");
    rewards.figHunter = addRewardFigure("HunterFigure", Figurine::Hunter, shelf.at(0));
    rewards.figDorn = addRewardFigure("DornFigure", Figurine::Dorn, shelf.at(1));
    rewards.figCleaner = addRewardFigure("CleanerFigure", Figurine::Cleaner, shelf.at(2));
}

}  // namespace vant

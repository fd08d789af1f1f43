// The spirals on the floors and walls, and the two mazes that they lead to.

#include "flow/game/GameGestor.h"
#include "scenes/kit/puzzles/mazes.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

MazePlaces placesOfMaze(const Office& office, int number) {
    return {.root = office.level.area(fmt::format("maze-{}", number)),
            .start = office.at(fmt::format("maze-start.{}", number)),
            .exit = office.at(fmt::format("maze-exit.{}", number))};
}

}  // namespace

void addSpirals(Office& office) {
    GameGestor& game = *office.stage.game;
    addMazes(game, placesOfMaze(office, 1), placesOfMaze(office, 2));
    for (const Marker& screen : office.level.markers("spiral")) {
        game.luzMonitor.emplace_back(addSpiralScreen(screen.pose(), Vec2(screen.size)));
    }
    // Only the story has the mazes.
    if (!office.isStory()) return;
    for (const Marker& place : office.level.markers("spiral-zone")) {
        Object& zone = addSpiralZone(place.pose(), place.size.x / 2).object();
        game.Hypnotic.emplace_back(zone);
        // The bomb's countdown and the maze's share one clock, so no spiral may outlast the lockdown.
        game.deactChapter1.emplace_back(zone);
    }
}

}  // namespace vant

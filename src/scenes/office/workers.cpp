/*
 * Seats a worker with a spiral screen at each marker named worker. Whatever is built there is
 * entered both in the game's lists and in the office's own list, so the two stay in step. The exit
 * markers then give the game its Possalidas.
 */
#include "scenes/kit/enemies/workers.h"

#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "scenes/kit/puzzles/mazes.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

constexpr float kHumVolume = 0.35f;

OfficeWorker addWorker(const Office& office, const Marker& desk, int number) {
    const Figure figure = addOfficeWorker(number, office.at(desk.name + ".seat"));
    const Marker& screen = office.level.marker(desk.name + ".screen");
    return {desk.name, figure.animator->object(), figure, addSpiralScreen(screen.pose(), Vec2(screen.size))};
}

}  // namespace

void addWorkers(Office& office) {
    GameGestor& game = *office.stage.game;
    for (const Marker& desk : office.level.markers("worker")) {
        // The number is the count of workers already added, so it runs 0, 1, 2 in marker order.
        const OfficeWorker worker = addWorker(office, desk, int(office.workers.size()));
        auto& hum = worker.spiral->add<AmbientSound>();
        hum.group = "AmbientScreen";
        hum.volume = kHumVolume;
        game.mesas.emplace_back(hum);
        game.workers.push_back(worker.root);
        game.Spirales.push_back(worker.spiral);
        office.workers.push_back(worker);
    }
    for (const Marker& exit : office.level.markers("worker-exit")) {
        game.Possalidas.emplace_back(office.level.objectAt(exit.name));
    }
}

}  // namespace vant

#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/physics/collider.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/mazes.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

constexpr float kSeatedHeight = 1.35f;
constexpr float kHumVolume = 0.35f;

OfficeWorker addWorker(const Office& office, const Marker& desk, int number) {
    Object& root = placeObject(fmt::format("Worker{}", number + 1), office.at(desk.name + ".seat"));
    const Figure figure = addFigure(root, officeWorker(number));
    root.add<CapsuleCollider>(0.3f, kSeatedHeight, kUp * (kSeatedHeight / 2));
    figure.trance->setActive(true);
    // Each starts somewhere else in the clip, so that they do not sway in step.
    figure.animator->play("sit hypnotised", 0, std::fmod(0.37f * float(number), 1.0f));
    figure.animator->state("stand up").onTrigger("enPie").then("look around");
    figure.animator->state("flee").onTrigger("acorrer");
    figure.animator->state("stand up").entered.add(figure.trance, &Object::setActive, false);

    const Marker& screen = office.level.marker(desk.name + ".screen");
    return {desk.name, root, figure, addSpiralScreen(screen.pose(), Vec2(screen.size))};
}

}  // namespace

void addWorkers(Office& office) {
    GameGestor& game = *office.stage.game;
    for (const Marker& desk : office.level.markers("worker")) {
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

// The workers and the snowmen, and what comes of burning one.

#include "flow/game/GameGestor.h"
#include "platform/animation.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/label.h"
#include "puzzles/christmas/Lanzallamas.h"
#include "puzzles/effects/GestorNavega.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/enemies/workers.h"
#include "scenes/kit/puzzles/burnables.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

constexpr float kSlumpSeconds = 3;

/// Gives the key of the ending that follows.
const char* setAblaze(Object& victim) {
    Object& pyre = createObject("Pyre", victim.position());
    addEffect(pyre, Effect::Fire);
    if (const Ref<Animator> worker = victim.get<Animator>()) {
        addEffect(pyre, Effect::Fire, kUp * 0.8f);
        worker->play("burn", Animator::kUsualFade);
        audio::playAt("Scream", victim);
        return "Depot/end/worker";
    }
    auto& slump = victim.add<ClipPlayer>();
    slump.add(Clip("Slump", kSlumpSeconds).scale("", Clip::Keys{{0, Vec3(1)}, {kSlumpSeconds, {1.3f, 0.35f, 1.3f}}}));
    slump.play();
    showThawing(victim);
    audio::playAt("Ouch 4", victim);
    return "Depot/end/snowman";
}

}  // namespace

void addBadEndings(Depot& depot) {
    // The paths are made before the first frame with these figures carved out of them, and the figures are shown once
    // that is done.
    auto& figures = createObject("StandingFigures").add<GestorNavega>();
    const auto showLater = [&figures](Object& figure) {
        for (const Ref<MeshRenderer>& mesh : figure.getAllInChildren<MeshRenderer>()) {
            mesh->enabled = false;
            figures.skinNoNavega.push_back(mesh);
        }
    };
    int number = 0;
    for (const Placement& place : depot.allAt("worker")) {
        Object& worker = addOfficeWorker(number++, place, false).animator->object();
        worker.add<NavObstacle>(worker.get<BoxCollider>()->size(), worker.get<BoxCollider>()->center());
        showLater(worker);
    }
    for (const Placement& place : depot.allAt("snowman")) showLater(addLivingSnowman(place, number++));

    const Ref<GameGestor> game = depot.stage.game;
    game->endButtonsShown.add([depot] { haltPlay(depot); });
    depot.flamethrower->victimCaughtFire.add([game](Ref<Object> victim) {
        // No other ending may come between the burning and its end screen.
        game->stopAllRoutines();
        game->tempSecon->text.clear();
        game->endButtonsShown.add([game, key = setAblaze(*victim)] {
            game->msgEndVideos->setKey(key);
            game->msgEndVideos->object().setActive(true);
            music::triggerClip("GameOver");
        });
    });
}

}  // namespace vant

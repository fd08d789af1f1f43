// The dark boss, who sleeps in his nest until the player sets foot in the plant.

#include "enemies/director/GestorIA.h"
#include "puzzles/hive/PuzzleAracnido.h"
#include "scenes/hive/hive_scene.h"
#include "scenes/kit/enemies/dark_boss.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

/// Each pass card lets him into one more part of the level.
Refs<Object> extendRound(const Hive& hive, Refs<Object> round, std::string_view family) {
    // The list is taken by value, so the caller's round stays as it was and can be extended again.
    // Way points are created on each call: building two rounds with the same family makes two
    // separate sets.
    for (const Placement& stop : hive.allAt(family)) round.emplace_back(addWayPoint(stop));
    return round;
}

// Copies hive.boss and hive.spiderPanel into its events while being built, so both must be set
// beforehand. ActivaDark is called at 8.6, just before the cut at 8.8, and that last shot follows
// the boss himself, not a fixed point, as he may move by then.
Cutscene wakingScript(const Hive& hive) {
    const auto by = [&](float x, float y, float z) { return hive.by("boss", {x, y, z}); };
    Cutscene script(12.8f);
    script
        .shot(0, {.from = hive.by("zone.waking", {0, 1.7f, 0}),
                  .to = hive.by("zone.waking", {0, 3.2f, 5.4f}),
                  .lookAt = hive.by("zone.waking", {5, 4, 12}),
                  .panTo = hive.by("nest-mouth", {0, 1.5f, 0}),
                  .fieldOfView = 62})
        .sound(3.5f, "DarkGrowl")
        .shot(5, {.from = by(0.3f, 1.3f, 7), .to = by(0.4f, 0.9f, 2.6f), .lookAt = by(0, 1.1f, 0)})
        .signal(8.6f, hive.spiderPanel, &PuzzleAracnido::ActivaDark)
        .shot(8.8f, {.from = by(-0.5f, 0.7f, 2.5f),
                     .to = by(-0.7f, 0.6f, 3.3f),
                     .lookAt = {hive.boss, {0, 1.7f, 0}},
                     .fieldOfView = 56,
                     .roll = -8,
                     .shake = 1.8f});
    return script;
}

}  // namespace

// The boss starts with the plant round alone. wpLv1 adds the pen to it, while wpLv2 is built from
// an empty list and holds the core and the pen without the plant. Stops are visited in list order
// only if the markers are given in that order, since extendRound keeps the order it receives.
void addBoss(Hive& hive) {
    const LevelStage& stage = hive.stage;
    const Refs<Object> round = extendRound(hive, {}, "round-plant");
    hive.boss = addDarkBoss(stage, hive.at("boss"), round).hunter.root;
    stage.director->wpLv1 = extendRound(hive, round, "round-pen");
    stage.director->wpLv2 = extendRound(hive, extendRound(hive, {}, "round-core"), "round-pen");

    // Has to follow the assignment of hive.boss, which the script uses as a target.
    addCutscene(stage, cutsceneCodes::Instanced, wakingScript(hive),
                {.subtitles = {{1.3f, "Hive/waking1"}, {5.2f, "Hive/waking2"}, {8.7f, ""}}});
    hive.hintAfter(cutsceneCodes::Instanced, "Hive/afterWaking");
    hive.onReaching("zone.waking").add(stage.cinema, &GesTimeLine::PonCinematica, cutsceneCodes::Instanced);
}

}  // namespace vant

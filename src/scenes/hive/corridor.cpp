// The escape from the quarters: three Simon boxes in 70 seconds.

#include "flow/game/GameGestor.h"
#include "player/core/TarnCore.h"
#include "scenes/hive/hive_scene.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/player/view.h"
#include "scenes/kit/puzzles/simon_box.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

/// From the reset of the boxes until the screen clears again.
constexpr float kRollBackSeconds = 1.2f;

// The number ties together a stretch of the corridor: "1" reads "shutter.1" and "simon.1" and
// names the box "Simon1". The shutter takes its opening size from the marker, so resizing the
// marker in the level resizes the shutter.
PuzzSimon& addStretch(const Hive& hive, const std::string& number) {
    const Marker& doorway = hive.level.marker("shutter." + number);
    return addSimonBox("Simon" + number, hive.at("simon." + number), doorway.pose(), Vec2(doorway.size));
}

/// The door's marker faces the landing.
Cutscene escapeScript(const Hive& hive, Ref<PuertaSimple> door) {
    // Positive z is the landing and negative z the corridor. The parents come from z = 6.6 and 7
    // and stop at 0.65, still on the landing, while the last shot travels from -2.5 to -6 on the
    // far side and pans to the first Simon box.
    const auto by = [&](float x, float y, float z) { return hive.by("door.code", {x, y, z}); };
    const Ref<Object> father = hive.father.root, mother = hive.mother.root;
    Cutscene script(14);
    // The memo with the code is hidden at the very start; addCorridor shows it again when the
    // first box is reset, so a failed attempt can be repeated. The door is worked twice by the
    // same call, at 1.7 and at 8.3.
    script.shot(0, {.from = by(-0.6f, 1.6f, 3), .to = by(0, 1.6f, 0.9f), .lookAt = by(0, 1.4f, -6), .fieldOfView = 60})
        .hide(0, hive.codeMemo)
        .signal(1.7f, door, &PuertaSimple::activateDoor)
        .sound(2.2f, "AlarmShort")
        .place(1.1f, father, by(0.45f, 0, 6.6f), 0)
        .place(1.1f, mother, by(-0.45f, 0, 7), 0)
        .walk(3, 9.6f, father, {by(0.4f, 0, 0.65f)}, "sleepwalk", "work")
        .walk(3, 9.9f, mother, {by(-0.4f, 0, 0.65f)}, "sleepwalk", "work")
        .shot(3.6f, {.from = by(0, 1.55f, 1.6f),
                     .to = by(0, 1.5f, -1.5f),
                     .lookAt = by(0, 1.35f, 5),
                     .fieldOfView = 42,
                     .zoomTo = 56,
                     .shake = 0.8f})
        .sound(3.7f, "Sting")
        .sound(5.5f, "Mumble", father)
        .signal(8.3f, door, &PuertaSimple::activateDoor)
        .sound(9.6f, "DoorMetal")
        .shot(9.8f, {.from = by(0.3f, 1.6f, -2.5f),
                     .to = by(0.3f, 1.55f, -6),
                     .lookAt = by(0, 1.4f, -9),
                     .panTo = hive.by("simon.1", {}),
                     .fieldOfView = 56});
    return script;
}

/// A failed escape ends at the same point of the core as the start moves to, so that point moves first.
void moveStartPastCorridor(const LevelStage& stage, const Pose& newStart) {
    TarnCore& core = *stage.player.core;
    core.puntOutPasillo->setPose(newStart);
    core.CambiaInicio();
}

}  // namespace

// Sets the two standing points first, because handlers added further down read them through the
// player's core when they run.
void addCorridor(Hive& hive) {
    const LevelStage& stage = hive.stage;
    stage.player.core->puntPasillo = addStandingPoint("Corridor", hive.at("corridor"));
    stage.player.core->puntOutPasillo = addStandingPoint("CorridorExit", hive.at("corridor-exit"));

    const Marker& doorway = hive.level.marker("door.code");
    // The door is given a refusal text for the player, while the escape script works it directly
    // through activateDoor.
    PuertaSimple& door =
        addSlidingDoor(doorway.pose(),
                       {.key = eInventoryItems::SIEMPREBLOCK, .refusal = "Hive/codeDoor", .size = Vec2(doorway.size)})
            .door;
    addCutscene(stage, &GesTimeLine::videoHuida, escapeScript(hive, door),
                {.subtitles = {{3.9f, "Hive/escape1"}, {9.9f, "Hive/escape2"}}, .music = "Chase"});

    // The event carries the code of whichever cutscene ended, hence the test. After the escape the
    // player's view is turned to the direction of the corridor point, so he starts out facing as
    // its marker does.
    stage.cinema->codeEnded.add([player = stage.player](int code) {
        if (code == cutsceneCodes::Escape) turnView(player, player.core->puntPasillo->rotation());
    });

    stage.cinema->anim1 = addStretch(hive, "1");
    stage.cinema->anim2 = addStretch(hive, "2");
    stage.cinema->anim3 = addStretch(hive, "3");
    // Only the first box is listened to; adding this to the three of them would repeat the message
    // if they reset together. The delay holds the text back until the screen has cleared.
    stage.cinema->anim1->wasReset.add(stage.game, &GameGestor::SacaTextoConDelay, "Hive/tooSlow", kRollBackSeconds);
    stage.cinema->anim1->wasReset.add(hive.codeMemo, &Object::setActive, true);

    // Reaching the zone first stops the countdown, so it can't run out while the remaining
    // handlers do their work.
    Event<>& escaped = hive.onReaching("zone.escaped");
    escaped.add(stage.cinema, &GesTimeLine::stopEscapeCountdown);
    escaped.add(stage.game, &GameGestor::SacaTexto, "Hive/escaped");
    // The capture is evaluated once, while the level is built: it creates the standing point and
    // keeps a copy of its pose. Reaching the zone then only moves the start there.
    escaped.add([stage, start = addStandingPoint("PlantStart", hive.at("plant-start")).pose()] {
        moveStartPastCorridor(stage, start);
    });
}

}  // namespace vant

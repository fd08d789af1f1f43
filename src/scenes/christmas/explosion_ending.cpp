/*
 * Builds the winning finale as a timed script and wires what follows it. The blasts and the debris
 * are made inactive during set-up, and the script shows each one at its moment, so nothing goes
 * off early. The helpers add their shots and sounds to one Cutscene, which is moved into the stage
 * at the end, so whatever belongs in the script has to be added before that. Two listeners then
 * outlive the set-up: one plays sounds when the end buttons appear, the other writes the closing
 * text once the winning cutscene has ended.
 */
#include "flow/game/GameGestor.h"
#include "flow/level/CarGestion.h"
#include "platform/localization.h"
#include "platform/physics/body.h"
#include "platform/ui/label.h"
#include "puzzles/christmas/BreakForce.h"
#include "puzzles/christmas/PhysicalExplosion.h"
#include "puzzles/christmas/PuzzExplode.h"
#include "puzzles/effects/ExplodeShake.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/puzzles/cars.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

constexpr int kDebrisPieces = 14;
constexpr float kDebrisSpread = 1.6f;

// Gives back an inactive object, which bang() shows at its time in the script. The fire sits lower
// than the explosion by the blast's own size and is 1.6 times as large, so a blast of size 4 burns
// 4 below its centre at 6.4.
Object& addBlast(Vec3 position, float size) {
    Object& blast = createObject("Blast", position);
    addEffect(blast, Effect::Explosion, {}, size);
    addEffect(blast, Effect::Fire, kDown * size, size * 1.6f);

    blast.setActive(false);
    return blast;
}

/// Pieces of the tower about a charge. The charge sets loose every collider in its reach, so it is high in the air.
Object& addDebris(Vec3 position) {
    Object& debris = createObject("Debris", position);
    for (int i = 0; i < kDebrisPieces; ++i) {
        // Widths run 0.5, 0.7, 0.9 and repeat, so neighbouring pieces differ without any random
        // numbers.
        const Vec3 size{0.5f + 0.2f * float(i % 3), 0.15f, 0.8f};
        // Steps of 137.5 degrees never line up over so few pieces, which spreads them all round
        // the centre, while the pitch goes from -15 for the first to -67 for the last. Each piece
        // is set 1.6 out along the way it faces.
        const Vec3 angles{-15 - 4 * float(i), 137.5f * float(i), 0};
        addPart(debris, "Piece", Shapes().glow(i % 3 ? 0x2c3448 : 0xff7030).box({}, size),
                euler(angles) * kForward * kDebrisSpread, angles)
            .add<BoxCollider>(size);
    }
    auto& charge = debris.addChild("Charge").add<PhysicalExplosion>();
    // Twice the spread, 3.2, takes in every piece, as their centres all lie 1.6 from the charge.
    charge.Radius = 2 * kDebrisSpread;
    charge.Force = 1300;
    debris.setActive(false);
    return debris;
}

/// The manager's car, which nobody is lent. The blast takes it first.
CarGestion& addManagersCar(const Depot& depot) {
    // This car has a CarGestion to itself, so ExplotaME can be called on it alone. The caller
    // takes the car from the front of CtrlCoches, so no other car may be added here before it.
    auto& cars = depot.stage.game->object().add<CarGestion>();
    TarnInteraccionActivar& door =
        *addCar(cars, depot.at("manager-car"), 0x9c1c22).object().get<TarnInteraccionActivar>();
    door.interactionString = door.toggleOnInteractionString = "Depot/managerCar";
    door.failedInteractionString = "Depot/managerCarLocked";
    return cars;
}

// He is shown until 8, just past the bang at 7.7 and before the cut at 8.3, so he goes while the
// blast covers him.
void filmTheCentre(Cutscene& script, const Depot& depot) {
    const Ref<Object> santa = depot.bossDouble;
    script
        .shot(0, {.from = depot.by("tank.2.spot", {0.7f, 1.2f, 1.4f}),
                  .to = depot.by("tank.2.spot", {0.25f, 1, 0.75f}),
                  .lookAt = depot.by("tank.2.spot", {0, 0.75f, 0}),
                  .fieldOfView = 42})
        .showDuring(1, 8, santa)
        .place(1, santa, depot.by("tank.2.spot", {6, 0, 1.3f}), 90)
        .walk(2.5f, 5.6f, santa, {depot.by("tank.2.spot", {1.2f, 0, 0.6f})})
        .shot(3.8f, {.from = depot.by("tank.2.spot", {-1.5f, 0.9f, 0.55f}),
                     .lookAt = {santa, {0, 1.35f, 0}},
                     .fieldOfView = 56})
        .act(6, santa, "startle")
        .sound(6, "BossGrumble")
        .act(7, santa, "cower");
    // The step moves on by the old gap and only then shortens it, so ticks fall at 1.2, 2.1, about
    // 2.89 and 3.59, ever closer down to 0.15 apart. The limit of 7.6 keeps the last one ahead of
    // the first bang.
    for (float at = 1.2f, gap = 0.9f; at < 7.6f; at += gap, gap = std::max(gap * 0.88f, 0.15f))
        script.sound(at, "BombTick");
}

void filmTheFlight(Cutscene& script, const Depot& depot) {
    for (int i = 0; i < 4; ++i) {
        // The sides are -1.6, -0.5, 0.6 and 1.7. Multiplying by 3 modulo 4 shuffles the delays to
        // 0, 1.35, 0.9 and 0.45, so the runners do not leave in order from left to right. The last
        // arrives at 19.35, inside the script's 22.
        const float side = 1.1f * float(i) - 1.6f, delay = 0.45f * float(i * 3 % 4);
        Object& runner = addExtra(officeWorker(i), depot.at("door.shed", {side / 2, 0, -1.2f}));
        // The middle point passes the tree on the runner's own side, at least 3.1 from its centre,
        // so no two paths cross there.
        script.show(12.4f + delay, runner)
            .walk(12.5f + delay, 18 + delay, runner,
                  {runner.position(), depot.by("tree", {side < 0 ? side - 2.6f : side + 2.6f, 0, 0}),
                   depot.by("gate", {side * 1.3f + 1, 0, 3.8f})},
                  "flee", i % 2 ? "wave" : "dance");
    }
    script
        .shot(12.6f, {.from = depot.by("gate", {3.6f, 1, 0.7f}),
                      .to = depot.by("gate", {2.6f, 1.9f, 0.4f}),
                      .lookAt = depot.by("door.shed", {0, 3.2f, 0}),
                      .fieldOfView = 62,
                      .shake = 0.4f})
        .sound(13, "Scream")
        .sound(18.4f, "yeah1");
}

}  // namespace

void addExplosionEnding(Depot& depot) {
    const Vec3 engine = depot.at("engine").position;
    Object& rig = createObject("Finale");
    auto& shake = rig.add<ExplodeShake>();
    auto& parts = rig.add<ExplosionControl>();
    parts.explosion1 = addBlast(depot.at("tank.2.spot", kUp).position, 1);
    parts.explosion2 = addBlast(engine + kUp * 11.0f, 4);
    parts.wall1 = depot.tower;
    parts.wall2 = addDebris(engine + kUp * 13.0f);

    Cutscene script = endingScript(depot, 22);
    // Holds the script by reference, so it is of use only until the script is moved away below.
    const auto bang = [&](float at, Ref<Object> blast) {
        script.show(at, blast).sound(at, "Explosion").signal(at, shake, &ExplodeShake::Explode);
    };
    filmTheCentre(script, depot);
    bang(7.7f, parts.explosion1);
    script.shot(8.3f, {.from = depot.by("ice-wall", {-5, 1.2f, -12.5f}),
                       .to = depot.by("ice-wall", {-6, 1, -13}),
                       .lookAt = engine + kUp * 7.5f,
                       .fieldOfView = 58});
    addShine(*parts.explosion2, {}, 0xff8030, 45, 0.8f);
    bang(9.2f, parts.explosion2);
    // The debris appears a tenth of a second before the tower goes, so there is no moment with
    // neither. By 9.4 the charge is active along with its parent. It has to be looked up among
    // inactive objects, because the debris is still hidden while this script is written.
    script.hide(9.4f, parts.wall1)
        .show(9.3f, parts.wall2)
        .signal(9.4f, parts.wall2->getInChildren<PhysicalExplosion>(Search::IncludingInactive),
                &PhysicalExplosion::DestroyCar);
    bang(10.4f, addBlast(engine + Vec3(-6, 7, -5), 3));
    bang(11.2f, addBlast(engine + Vec3(7, 7, -5), 3));
    // The first blast shakes the car loose of its brakes, and the next throws it.
    CarGestion& car = addManagersCar(depot);
    // A kinematic body does not answer to forces, so it is released before ExplotaME. Both steps
    // come a tenth of a second after a bang, at 10.4 and 11.2.
    script.signal(10.5f, [body = car.CtrlCoches.front()->object().get<Body>()] { body->setKinematic(false); })
        .signal(11.3f, Ref(car), &CarGestion::ExplotaME);
    filmTheFlight(script, depot);
    bang(15, addBlast(depot.at("waypoint.hall", {0, 13.5f, 4}).position, 4));
    addCutscene(depot.stage, &GesTimeLine::cineWin, std::move(script),
                {.subtitles = {{1.3f, "Depot/blast1"}, {4.6f, "Depot/blast2"}, {7.8f, ""}, {13, "Depot/blast3"}},
                 .music = "CineMaticBSO"});

    // At the easiest difficulty there is no cutscene: the puzzle writes the text itself, and the bang is only heard.
    depot.stage.game->endButtonsShown.add([game = depot.stage.game, puzzle = depot.nodes.front()->puzzleManager] {
        // Both counts must be reached: with all the nodes broken and one barrel short, the handler
        // ends without a sound.
        const bool isBlownUp =
            puzzle->nodesDestroyed >= puzzle->requiredNodes && puzzle->barrelsComplete >= puzzle->requiredBarrels;
        if (!isBlownUp) return;
        if (game->facil == 0) audio::play("Explosion");
        music::triggerClip("Victory");
    });
    // The label is active from set-up on, so the listener has only to fill in the text, and it
    // does so for the winning code alone.
    const Ref<Label> endText = depot.stage.game->endChristmas;
    endText->object().setActive(true);
    depot.stage.cinema->codeEnded.add([endText](int code) {
        if (code == cutsceneCodes::Win) endText->text = translate("Santa/end1");
    });
}

}  // namespace vant

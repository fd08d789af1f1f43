/*
 * Builds the lord on top of the common hunter, with a kill camera whose animator ends the kill and
 * with work to do at stops that have an event. He is switched off once his parts are wired, and
 * the director gets him both as its `Lord` and in its list of controllers. He does not go through
 * makeStageBoss, so the director's `Boss` and the camera's are left for another enemy.
 */
#include "scenes/kit/enemies/lord.h"

#include "common/layers.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/WayPoint.h"

namespace vant {
namespace {

/// Just after the controller has started the player's death, and before the kill camera is put away.
constexpr float kKillEndSeconds = 2.45f;

constexpr EnemyStats kStats[] = {
    {.attackRange = 1.4f, .lookRange = 5, .walkSpeed = 1.4f, .runSpeed = 2.4f},
    {.attackRange = 1.4f, .lookRange = 7, .walkSpeed = 1.5f, .runSpeed = 3.2f},
    {.attackRange = 1.5f, .lookRange = 10, .walkSpeed = 1.6f, .runSpeed = 4.1f},
    {.attackRange = 1.6f, .lookRange = 13, .walkSpeed = 1.8f, .runSpeed = 5},
};

void addCatch(const Hunter& hunter, JumpLord& lord) {
    lord.cam1 = addCatchCamera(hunter.root, hunter.figure, {.state = "zdfds", .light = Color::hex(0xb8a0ff)});
    // Fits inside the clip, which lasts 2.45 + 0.05 = 2.5 s by default; a moment past its end
    // would not be reached, and FinKill would not run.
    lord.cam1->state("zdfds").at(kKillEndSeconds, "end");
    lord.cam1->event("end").add(lord, &JumpLord::FinKill);
    lord.camaraEnfoca = lord.cam1->object();
    lord.camaraEnfoca->setActive(false);
    lord.mirame = hunter.figure.eyes;
    hunter.figure.animator->event("grab").add(lord, &JumpLord::PlayZumbido);
    hunter.figure.animator->event("strike").add(lord, &JumpLord::Golpe);
}

void busyHimAtEvents(const Hunter& hunter, Ref<GestorIA> director) {
    const Ref<StateController> mind = hunter.mind;
    // Reads the director's flags at each check, so nothing has to be reset here. He must be in his
    // pose and halted, with at least one of the four events on.
    const auto isAtEvent = [mind, director](const Animator&) {
        return mind->currentState == mind->StPose && mind->detenido &&
               (director->evCajas || director->evCyborg || director->evPanel || director->evTeleport);
    };
    Animator& animator = *hunter.figure.animator;
    animator.addTransition({.from = "idle", .to = "work", .when = isAtEvent});
    animator.state("work").entered.add([mind] { sidleTo(*mind->agent, mind->thisWaypoint->object().pose()); });
}

}  // namespace

// Needs at least one stop in `round`, since he is placed on the first.
Lord addLord(const LevelStage& stage, Refs<Object> round) {
    const Wiring wiring;
    const Hunter hunter = addHunter({.name = "Lord",
                                     .character = Character::Lord,
                                     .at = round.at(0)->pose(),
                                     .round = round,
                                     .alertSound = "LordAlert",
                                     .stepSound = "StepBoots"});
    auto& lord = hunter.root.add<JumpLord>();
    lord.stats1 = kStats[0];
    lord.stats2 = kStats[1];
    lord.stats3 = kStats[2];
    lord.stats4 = kStats[3];
    addCatch(hunter, lord);
    busyHimAtEvents(hunter, stage.director);

    // He is set walking before his first frame, which is when he takes the stats of the difficulty.
    hunter.mind.enemyStats = kStats[0];
    hunter.mind.imLord = true;
    hunter.root.setActive(false);
    stage.director->Lord = hunter.mind;
    stage.director->Controllers.emplace_back(hunter.mind);
    stage.director->myLayerMask = LayerMask::of({layers::Default});
    return {hunter, lord};
}

}  // namespace vant

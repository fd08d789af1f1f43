/*
 * Builds two enemies that do not hunt: a hunter stripped of its sight, and a robot vacuum with a
 * smaller state machine of its own. Both are entered in the director's lists, through which it can
 * reach them. The vacuum's lamp and motor sound follow its animator, so entering "run" switches
 * both on and entering "idle" switches both off.
 */
#include "scenes/kit/enemies/small_enemies.h"

#include "common/layers.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/actions.h"
#include "enemies/machine/decisions.h"
#include "enemies/machine/shared_assets.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/physics/body.h"
#include "platform/renderer/light.h"
#include "scenes/kit/figures/robots.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

constexpr float kScurryingSpeed = 1.8f;
constexpr float kVacuumRadius = 0.28f;
constexpr float kVacuumStoppingDistance = 0.3f;
constexpr uint32_t kBeaconColor = 0xffa020;
constexpr float kBeaconHeight = 0.2f, kBeaconRadius = 0.05f, kBeaconRange = 3.5f, kBeaconIntensity = 1.6f;

// The loop is added disabled and stays silent until something enables it. For the vacuum that is
// its "run" state.
AmbientSound& addSilencedLoop(Object& root, std::string group) {
    auto& loop = root.add<AmbientSound>();
    loop.group = std::move(group);
    loop.enabled = false;
    return loop;
}

// Assets are fetched by name and filled in on each call with the same values, so a second vacuum
// changes nothing for the first. Per-vacuum settings such as speed therefore belong on the
// controller, not in these states.
void giveStates(MiniStateController& vacuum) {
    State& remain = sharedAsset<State>("remain");
    State& patrol = sharedAsset<State>("vacuum patrol");
    patrol.actions = {sharedAsset<PatrolAction>("vacuum")};
    // Both outcomes name the remain state, so the end of a leg does not send the vacuum to another
    // state.
    patrol.transitions = {{sharedAsset<ActionPatrolDone>("vacuum"), remain, remain}};
    vacuum.remainState = remain;
    vacuum.miPAtrol = vacuum.StPatrol = patrol;
    // It begins in the cinema state, which addWarnings counts as halted.
    vacuum.currentState = vacuum.StCinema = sharedAsset<State>("cinema");
}

/// A lamp on its top, which lights the floor round it while it drives.
Light& addBeacon(Object& root) {
    Object& beacon = root.addChild("Beacon", kUp * kBeaconHeight);
    showModel(beacon, Shapes().glow(kBeaconColor).sphere({}, kBeaconRadius));
    // The light hangs 0.05 * 3 = 0.15 m above the centre of the lamp, so 0.35 m above the floor
    // and clear of the glowing sphere, whose radius is 0.05 m.
    auto& shine = beacon.addChild("Shine", kUp * (kBeaconRadius * 3)).add<Light>();
    shine.color = Color::hex(kBeaconColor);
    shine.range = kBeaconRange;
    shine.intensity = kBeaconIntensity;
    shine.enabled = false;
    return shine;
}

/// While it drives it lights its way and sounds a whine of its own, so that whoever drives another vacuum sees it and
/// hears it coming, and from where, over his own motor.
void addWarnings(Object& root, Animator& animator, Ref<MiniStateController> vacuum) {
    const Ref<AmbientSound> motor = addSilencedLoop(root, "VacuumPatrol");
    const Ref<Light> beacon = addBeacon(root);
    // Either sign is enough to halt it: the active flag cleared, or the cinema state entered. Both
    // are read afresh at each check, through a reference that is captured by value because this
    // function returns long before.
    const auto isHalted = [vacuum](const Animator&) {
        return !vacuum->maiActive || vacuum->currentState == vacuum->StCinema;
    };
    animator.addTransition({.from = "run", .to = "idle", .when = isHalted});
    // Nothing here leads from "idle" back to "run" by condition; that takes the "correr" trigger.
    animator.state("run").onTrigger("correr").entered.add([motor, beacon] { motor->enabled = beacon->enabled = true; });
    animator.state("idle").entered.add([motor, beacon] { motor->enabled = beacon->enabled = false; });
}

}  // namespace

Hunter addSmallEnemy(const LevelStage& stage, const Placement& at, Refs<Object> round) {
    const Wiring wiring;
    const Hunter hunter = addHunter({.name = "SmallEnemy",
                                     .character = Character::SmallEnemy,
                                     .at = at,
                                     .round = std::move(round),
                                     .stepSound = "StepSmall"});
    // With no range of sight it starts no chase, which it could never end in a catch.
    hunter.mind.enemyStats = {.walkSpeed = kScurryingSpeed};
    hunter.root.add<JumpMini>();
    addSilencedLoop(hunter.root, "SmallChatter");
    // It sets off when the game hands control back, not when it is placed.
    stage.game->controlReturned.add(hunter.mind, &StateController::FinPoseMuevete);
    stage.director->Controllers.emplace_back(hunter.mind);
    return hunter;
}

MiniStateController& addVacuumEnemy(const LevelStage& stage, const Placement& at, Refs<Object> round, float speed) {
    const Wiring wiring;
    Object& root = placeObject("RobotVacuum", at);
    root.tag = tags::Robot;
    root.setLayer(layers::Hidden);
    Animator& animator = addRobotVacuum(root);
    root.add<Body>(true);
    // The centre is one radius up, so the sphere just touches the floor. As a trigger it reports
    // contact without pushing anybody.
    root.add<SphereCollider>(kVacuumRadius, kUp * kVacuumRadius).setTrigger(true);
    auto& agent = root.add<NavAgent>();
    agent.radius = kVacuumRadius;
    agent.stoppingDistance = kVacuumStoppingDistance;
    // With braking on, the agent would slow down before each stop of its round.
    agent.autoBraking = false;

    auto& vacuum = root.add<MiniStateController>();
    root.add<AnimCtrlMini>();
    vacuum.enemyStats.walkSpeed = speed;
    vacuum.wayPointList = std::move(round);
    giveStates(vacuum);
    addWarnings(root, animator, vacuum);
    stage.director->Roomba.emplace_back(vacuum);
    return vacuum;
}

}  // namespace vant

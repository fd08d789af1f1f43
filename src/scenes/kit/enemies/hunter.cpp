/*
 * Assembles an enemy driven by a state machine: a Walker gets a StateController, an AnimController
 * and a fixed graph of states. The states, actions and decisions are shared assets fetched by name
 * or type, so hunters use the same ones and differ by what their own `mind` holds. addHunter comes
 * first and leaves the stats to its caller. The other builders then add to the finished Hunter or
 * to its root, and makeStageBoss makes it known to the stage.
 */
#include "scenes/kit/enemies/hunter.h"

#include "common/layers.h"
#include "enemies/bosses/ChangeSkin.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/WayPoint.h"
#include "enemies/machine/actions.h"
#include "enemies/machine/decisions.h"
#include "enemies/machine/shared_assets.h"
#include "platform/particles.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/light.h"
#include "platform/renderer/mesh_renderer.h"
#include "player/camera/CamController.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

namespace {

constexpr float kStoppingDistance = 0.95f;
constexpr float kHalfFieldOfView = 62;
constexpr float kPullInSeconds = 0.4f;
constexpr float kPullInDistance = 0.55f;

constexpr LayerMask kScenery =
    LayerMask::of({layers::Default, layers::Suelo, layers::Prop, layers::QuietSurface, layers::SecondQuietSurface});

State& state(const char* name) { return sharedAsset<State>(name); }

Decision& sight() {
    auto& look = sharedAsset<LookDecision>();
    look.fieldOfViewRange = kHalfFieldOfView;
    // An inverted mask: it holds what the look passes through, which is everything but the
    // scenery, the vision blockers and the player. The player has to stay out of it, or the look
    // would go through him and never find him.
    look.myLayerMask = ~(sightBlockers() | LayerMask::of({layers::Player}));
    look.layerPlayer = layers::Player;
    return look;
}

PlugAction& chasing() {
    auto& chase = sharedAsset<ChaseAction>();
    chase.layerCortina = layers::VisionBlocker;
    chase.myLayerMask = LayerMask::of({layers::VisionBlocker, layers::Player});
    return chase;
}

PlugAction& openingDoors() {
    auto& doors = sharedAsset<DoorAction>();
    doors.myLayerMask = kScenery;
    return doors;
}

// A transition names a decision, the state to take when it holds and the state to take when it
// does not; `remain` there means no change. The lists are assigned and not appended to, so a
// second hunter sets the shared states to the same contents instead of doubling them.
void giveStates(StateController& mind) {
    State& remain = state("remain");
    State& pose = state("pose");
    State& patrol = state("patrol");
    State& chase = state("chase");
    State& investigate = state("investigate");
    State& attack = state("attack");
    // Last in each list, so that seeing the player outweighs whatever else the tick has decided.
    const Transition chaseOnSight{sight(), chase, remain};

    pose.actions = {sharedAsset<PoseAction>()};
    pose.transitions = {{sharedAsset<WaitDecision>(), patrol, remain}, chaseOnSight};
    patrol.actions = {sharedAsset<PatrolAction>(), openingDoors()};
    patrol.transitions = {{sharedAsset<ActionPatrolDone>(), pose, remain}, chaseOnSight};
    investigate.actions = {sharedAsset<InvesAction>(), openingDoors()};
    investigate.transitions = {chaseOnSight};
    chase.actions = {chasing(), openingDoors()};
    // Looking is what keeps the chase aimed at him, and what loses him.
    chase.transitions = {{sight(), remain, remain}};
    attack.actions = {sharedAsset<AttackAction>()};

    mind.remainState = remain;
    mind.currentState = mind.StPose = pose;
    mind.StPatrol = patrol;
    mind.StChase = chase;
    mind.StInvest = investigate;
    mind.StAttack = attack;
    // These four get neither actions nor transitions here, so a mind put into one rests there
    // until something else moves it on.
    mind.StCinema = state("cinema");
    mind.StActuando = state("acting");
    mind.StDefeated = state("defeated");
    mind.StEnSuspense = state("suspended");
}

AnimController& addAnimation(Object& root, Animator& animator) {
    auto& control = root.add<AnimController>();
    const std::pair<const char*, std::string> triggers[] = {
        {"idle", control.TrPose},    {"walk", control.TrAndar},     {"run", control.TrRun},
        {"attack", control.TrKill1}, {"open door", control.TrOpen}, {"slip", control.TrPoint},
        {"crouch walk", "agachado"}, {"stunned", "aturdido"},
    };
    for (const auto& [stateName, trigger] : triggers) {
        animator.state(stateName).onTrigger(trigger);
        control.acciones.push_back(trigger);
    }
    control.minTimeBetweenSteps = 0.2f;
    return control;
}

void buildPuff(Object& puff) {
    puff.add<ParticleEmitter>(ParticleStyle{.duration = 1,
                                            .loops = false,
                                            .rate = 45,
                                            .lifetime = {0.6f, 1},
                                            .radius = 0.45f,
                                            .cone = 180,
                                            .speed = {0.2f, 0.7f},
                                            .shape = ParticleShape::Puff,
                                            .size = {0.4f, 0.7f},
                                            .growth = 1.8f,
                                            .colors = {Color::hex(0x9fe8d0, 0.7f), Color::hex(0x30504a, 0)},
                                            .glows = false});
    // Particles are born for 1 s and live for at most 1 s, so the last is gone after 2 s and half
    // a second is left over.
    destroy(puff, 2.5f);
}

}  // namespace

LayerMask sightBlockers() { return kScenery | LayerMask::of({layers::VisionBlocker}); }

Object& addWayPoint(const Placement& at, float nominalWait, int event) {
    Object& point = placeObject("WayPoint", at);
    point.add<WaypointIdentifier>();
    auto& stop = point.add<WayPoint>();
    stop.waitTime = nominalWait;
    stop.checkPuzz = event;
    return point;
}

Hunter addHunter(const HunterOptions& options) {
    const Wiring wiring;
    const Walker walker = addWalker(options.name, options.character, options.at, options.separateBody);
    Object& root = walker.root;
    const Figure& figure = walker.figure;

    auto& mind = root.add<StateController>();
    mind.agent = walker.agent;
    mind.agent->stoppingDistance = kStoppingDistance;
    mind.eyes = walker.sight;
    mind.wayPointList = options.round;
    mind.animCtrl = addAnimation(root, *figure.animator);
    mind.Scream = options.alertSound;
    mind.Pirata = options.catchSound;
    giveStates(mind);
    standWhenStill(walker);
    // Either the controller or the given sound answers his steps, not both, so a step is not heard
    // twice.
    if (options.stepSound.empty()) {
        figure.animator->event("step").add(mind.animCtrl, &AnimController::AnimaPaso);
    } else {
        addFootsteps(walker, options.stepSound);
    }
    return {root, figure, mind};
}

void makeStageBoss(const LevelStage& stage, const Hunter& hunter) {
    stage.director->Boss = hunter.mind;
    // Appends without a check, so calling this twice for one hunter would list him twice.
    stage.director->Controllers.emplace_back(hunter.mind);
    stage.player.camera->Boss = hunter.figure.eyes;
}

ChangeSkin& addSkins(const Hunter& hunter, Character character) {
    auto& skin = hunter.root.add<ChangeSkin>();
    skin.miMaterial = hunter.figure.renderer;
    skin.jokerDef = figureSkin(character, Skin::Jester);
    skin.avatar = figureSkin(character, Skin::Spectre);
    skin.posavatar = hunter.figure.chest;
    skin.eVFXs = {"SkinPuff", buildPuff};
    return skin;
}

// Placed in the root's own space, so it holds for any position and turn of the enemy: eyes at a
// height of 1.6 put the anchor at 1.5, 1.4 in front of him and turned round to look back.
Animator& addCatchCamera(Object& root, const Figure& figure, const CatchCameraOptions& options) {
    const float faceHeight = root.pointToLocal(figure.eyes->position()).y;
    Object& anchor = root.addChild("CatchCamera", {0, faceHeight - 0.1f, 1.4f}, euler(0, 180, 0));
    auto& glow = anchor.addChild("Glow", {0.1f, -0.3f, 0.1f}).add<Light>();
    glow.color = options.light;
    glow.intensity = 1.1f;
    glow.range = 2.2f;
    glow.object().setActive(false);

    // Starts 0.55 m behind the figure's catch view and closes in, easing out, until it sits on the
    // view at 0.4 s; after that it follows the view. From `length` on, the camera keeps its last
    // pose.
    const auto follow = [view = figure.catchView, length = options.seconds](Object& camera, float time) {
        if (time >= length) return;
        const float left = 1 - eased(Ease::Out, time / kPullInSeconds);
        camera.setPose({view->pointToWorld(kBack * (kPullInDistance * left)), view->rotation()});
    };
    auto& animator = anchor.add<Animator>();
    animator.addState("Rest");
    // The clip outlasts the camera's movement by 0.05 s: with the default 2.45 s it runs for 2.5
    // s, which leaves room for an event set at 2.45.
    animator.addState(
        Clip(options.state, options.seconds + 0.05f).drive("", follow).showDuring("Glow", 0, options.seconds));
    // Has no `from`, so the trigger works in whatever state the animator is, and a new catch
    // during the old one starts over with a hard cut.
    animator.addTransition({.to = options.state, .trigger = options.state, .fade = 0, .restarts = true});
    return animator;
}

Camera& addCarrierCamera(Object& anchor) {
    auto& camera = anchor.add<Camera>();
    camera.layers = {};
    camera.depth = -1;
    camera.enabled = false;
    return camera;
}

}  // namespace vant

#include "scenes/kit/enemies/hunter.h"

#include "common/layers.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/WayPoint.h"
#include "enemies/machine/actions.h"
#include "enemies/machine/decisions.h"
#include "enemies/machine/shared_assets.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer/light.h"
#include "scenes/kit/items/model.h"

namespace vant {

namespace {

constexpr float kBodyRadius = 0.36f;
constexpr float kEyeHeight = 1.6f;
constexpr float kStoppingDistance = 0.95f;
constexpr float kHalfFieldOfView = 62;
constexpr float kCatchSeconds = 2.45f;
constexpr float kPullInSeconds = 0.4f;
constexpr float kPullInDistance = 0.55f;

constexpr LayerMask kScenery =
    LayerMask::of({layers::Default, layers::Suelo, layers::Prop, layers::QuietSurface, layers::SecondQuietSurface});

State& state(const char* name) { return sharedAsset<State>(name); }

Decision& sight() {
    auto& look = sharedAsset<LookDecision>();
    look.fieldOfViewRange = kHalfFieldOfView;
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
    animator.event("step").add(control, &AnimController::AnimaPaso);
    return control;
}

/// A paused or frozen enemy's agent stands still, and so should his legs.
class StandWhenHeld : public Component {
public:
    explicit StandWhenHeld(StateController& mind) : mind_(mind) {}

private:
    void onLateFrame() override {
        Animator& animator = *mind_->animCtrl->animator;
        const bool isStriding = animator.isIn("walk") || animator.isIn("run");
        if (isStriding && mind_->currentState == mind_->StEnSuspense) mind_->animCtrl->Parado();
    }

    Ref<StateController> mind_;
};

}  // namespace

LayerMask sightBlockers() { return kScenery | LayerMask::of({layers::VisionBlocker}); }

Object& addWayPoint(const Placement& at, float nominalWait, int event) {
    Object& point = placeObject("WayPoint", at);
    auto& stop = point.add<WayPoint>();
    stop.waitTime = nominalWait;
    stop.checkPuzz = event;
    return point;
}

Hunter addHunter(const HunterOptions& options) {
    const Wiring wiring;
    Object& root = placeObject(options.name, options.at);
    const Figure figure =
        addFigure(root, options.character, options.separateBody ? Ref(root.addChild("Body")) : nullptr);
    const float height = std::max(figure.height, 2 * kBodyRadius);
    root.add<Body>(true);
    root.add<CapsuleCollider>(kBodyRadius, height, kUp * (height / 2));

    auto& mind = root.add<StateController>();
    mind.agent = root.add<NavAgent>();
    mind.agent->stoppingDistance = kStoppingDistance;
    mind.agent->acceleration = 14;
    // Inside his own collider, which his rays therefore never hit.
    mind.eyes = root.addChild("Sight", kUp * std::min(kEyeHeight, 0.8f * height));
    mind.wayPointList = options.round;
    mind.animCtrl = addAnimation(root, *figure.animator);
    mind.Scream = options.alertSound;
    mind.Pirata = options.catchSound;
    giveStates(mind);
    root.add<StandWhenHeld>(mind);
    return {root, figure, mind};
}

RagDollJoints addRagdollJoints(const Hunter& hunter, Character character) {
    RagDollJoints joints;
    for (const Ref<Body>& body : addRagdoll(hunter.root, character).bodies()) joints.push_back({.rb = body});
    recordPose(joints);
    return joints;
}

Object& addCatchCamera(const Hunter& hunter, const std::string& catchState, Color light) {
    const float faceHeight = hunter.root.pointToLocal(hunter.figure.eyes->position()).y;
    Object& anchor = hunter.root.addChild("CatchCamera", {0, faceHeight - 0.1f, 1.4f}, euler(0, 180, 0));
    auto& glow = anchor.addChild("Glow", {0.1f, -0.3f, 0.1f}).add<Light>();
    glow.color = light;
    glow.intensity = 1.1f;
    glow.range = 2.2f;
    glow.object().setActive(false);

    const auto follow = [view = hunter.figure.catchView](Object& camera, float time) {
        if (time >= kCatchSeconds) return;
        const float left = 1 - eased(Ease::Out, time / kPullInSeconds);
        camera.setPose({view->pointToWorld(kBack * (kPullInDistance * left)), view->rotation()});
    };
    auto& animator = anchor.add<Animator>();
    animator.addState("Rest");
    animator.addState(catchState,
                      Clip(catchState, kCatchSeconds + 0.1f).drive("", follow).showDuring("Glow", 0, kCatchSeconds));
    return anchor;
}

}  // namespace vant

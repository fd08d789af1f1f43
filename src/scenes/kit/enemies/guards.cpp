/*
 * Builds three guards, each a Walker with its own controller component, and joins that controller
 * to the animator. Control runs both ways: triggers choose the animator's states, and entering a
 * state calls back to turn or move the guard, play a sound or clear a flag. The controller must be
 * on the walker's root before addAnimation, which reads trigger names from it or fills its list.
 * The patroller's animator is wired in addPatroller itself, and his fall starts in a hit zone
 * below him.
 */
#include "scenes/kit/enemies/guards.h"

#include "common/layers.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "enemies/shared/patrol.h"
#include "enemies/shared/sight.h"
#include "flow/cutscenes/ForceLookMe.h"
#include "flow/game/GameGestor.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

// With his own width these reach past the metre that he stops short, and the chair's also past the chair.
constexpr float kRepairZoneRadius = 0.85f;
constexpr float kChairZoneRadius = 1.4f;
constexpr float kDefaultBeat = 3;
constexpr float kAgentGuardSpeed = 2.2f;

Object& addGuardZone(const char* tag, const Placement& at, float radius) {
    Object& zone = placeObject(tag, at);
    zone.tag = tag;
    zone.setLayer(layers::Hidden);
    zone.add<SphereCollider>(radius, kUp * 0.5f).setTrigger(true);
    return zone;
}

void addAnimation(const Walker& walker, SalJefe& guard) {
    Animator& animator = *walker.figure.animator;
    animator.state("idle").onTrigger(guard.poseTrigger);
    animator.state("walk").onTrigger(guard.andarTrigger);
    animator.state("run").onTrigger(guard.correTrigger);
    animator.state("attack").onTrigger(guard.atacaTrigger);
    animator.state("open door").onTrigger(guard.abreTrigger).then("idle");
    animator.state("type").onTrigger(guard.sientaTrigger);
    animator.state("work").onTrigger(guard.impTrigger);
    animator.state("shocked").onTrigger(guard.deadTrigger);
    // The virus does not stop his agent, so he only drops once that has come to rest.
    const auto hasStopped = [agent = Ref(walker.agent)](const Animator&) { return isStandingStill(*agent); };
    // Needs both the end of the clip and a resting agent: if the clip ends while he still glides,
    // he stays in "shocked" until he stops.
    animator.addTransition({.from = "shocked", .to = "die", .when = hasStopped, .atEnd = true});

    animator.state("attack").entered.add(walker.figure.trance, &Object::setActive, true);
    animator.state("attack").entered.add(guard, [&guard] { turnToFace(guard.object(), guard.player->position()); });
    // He halts short of the computer, so on starting work he is moved the rest of the way onto the
    // repair spot's own pose.
    animator.state("work").entered.add(guard, [&guard] { sidleTo(*guard.agent, guard.posPcRepara->pose()); });
    keepSeat(walker, "type");
    addFootsteps(walker, "StepBoots");
    soundOnEntering(walker, "work", "BossGrumble");
    soundOnEntering(walker, "shocked", "shock");
}

/// Fells the patroller above it when a thrown doll comes in.
class PatrollerHitZone : public Component {
    void onTriggerEnter(Collider& other) override {
        const Ref<PatrolVarn> patroller = object().getInParents<PatrolVarn>();
        // The capsule doubles as the sign that he can be hit: while it is off, further dolls are
        // ignored.
        if (other.object().tag != tags::Balistica || !patroller->miCapsula->enabled) return;
        patroller->MeHanDado();
        patroller->RagdollSI();
        patroller->object().get<Ragdoll>()->fall();
    }
};

void addAnimation(const Walker& walker, NavMeshAgentController& guard) {
    Animator& animator = *walker.figure.animator;
    // The same clip under a second name, which gives this guard a state of his own for the "Dead"
    // trigger and for the hook that places the pass.
    animator.addState("dead20", animator.state("die").clip());
    const std::pair<const char*, const char*> triggers[] = {{"arms crossed", "Pose"}, {"sit", "Sentado"},
                                                            {"walk", "Andar"},        {"attack", "Alarm"},
                                                            {"point", "Point"},       {"dead20", "Dead"}};
    for (const auto& [state, trigger] : triggers) {
        animator.state(state).onTrigger(trigger);
        guard.allTriggers.emplace_back(trigger);
    }
    // Once lured off his chair he stays on his feet.
    animator.state("walk").entered.add(guard, [&guard] { guard.sentado = false; });
    animator.event("land").add([root = Ref(walker.root)] { audio::playAt("Landing", root); });
    keepSeat(walker, "sit");
    addFootsteps(walker, "StepBoots");
    soundOnEntering(walker, "attack", "GuardWhistle");
}

}  // namespace

SalJefe& addSecurityGuard(const LevelStage& stage, const SecurityGuardOptions& options) {
    const Wiring wiring;
    const Walker walker = addWalker("SecurityGuard", Character::SecurityGuard, options.seat);
    walker.root.tag = tags::Guardia;
    auto& guard = walker.root.add<SalJefe>();
    guard.teVepoPlayer = "GuardShout";
    guard.misOjos = walker.sight;
    guard.posVigila = addGuardZone(tags::SillaGuardia, options.seat, kChairZoneRadius);
    guard.posPcRepara = addGuardZone(tags::SitioPc, options.repairSpot, kRepairZoneRadius);
    guard.activaTorre = options.lure->object().get<BoxCollider>();
    // An empty child takes its place when there is no obstacle, so `BlockPaso` refers to an object
    // either way.
    guard.BlockPaso = options.obstacle ? *options.obstacle : walker.root.addChild("Obstacle");
    // He sees nobody at the easiest difficulty, and would walk on into a player who stays by the computer that he
    // comes to mend.
    walker.agent.clearance = kPlayerClearance;
    options.lure->ActivationEvent.add(
        walker.agent, [agent = Ref(walker.agent), player = stage.player.player] { agent->givesWayTo = player; });
    // Ends the giving way that using the lure began, so it covers the walk to the computer and not
    // the walk back.
    walker.figure.animator->state("work").entered.add(walker.agent,
                                                      [agent = Ref(walker.agent)] { agent->givesWayTo = {}; });
    addAnimation(walker, guard);

    options.lure->ActivationEvent.add(guard, [&guard] { guard.activaTorre->enabled = false; });
    options.lure->ActivationEvent.add(stage.director, &GestorIA::ActivaSeguridad);
    stage.director->Segurata = guard;
    stage.director->pcSeguro = options.guarded;
    stage.director->torre = options.lure->object();
    return guard;
}

PatrolVarn& addPatroller(const Placement& at, Refs<Object> points) {
    const Wiring wiring;
    const Walker walker = addWalker("Patroller", Character::Patroller, at);
    walker.root.add<AudioSource>().clip = "BossLaugh";
    auto& patroller = walker.root.add<PatrolVarn>();
    patroller.meGolpean = "Ouch 1";
    patroller.sitioPatrol = std::move(points);
    patroller.miCapsula = walker.trunk;
    // The counterpart of `fall` in PatrollerHitZone: the hit lets the ragdoll drop, and `gotUp`
    // raises it again.
    patroller.gotUp.add(addRagdoll(walker.root, Character::Patroller), &Ragdoll::getUp);
    addHitZone(walker.root, walker.figure).add<PatrollerHitZone>();

    Animator& animator = *walker.figure.animator;
    animator.state("idle").onTrigger(patroller.poseTrigger);
    animator.state("walk").onTrigger(patroller.andarTrigger);
    animator.state("laugh").onTrigger(patroller.risasTrigger);
    addFootsteps(walker, "StepHard");
    standWhenStill(walker);
    return patroller;
}

NavMeshAgentController& addAgentGuard(const LevelStage& stage, const AgentGuardOptions& options) {
    const Wiring wiring;
    const Walker walker = addWalker("AgentGuard", Character::AgentGuard, options.post);
    walker.root.tag = tags::GuaridaF;
    auto& guard = walker.root.add<NavMeshAgentController>();
    guard.sentado = options.seated;
    guard.patrolSpeed = kAgentGuardSpeed;
    guard.canPatrol = bool(options.beatEnd);
    guard.patrolStayTimer = guard.patrolStayDuration = options.staySeconds;
    guard.patrolPointA = placeObject("GuardPost", options.post);
    // Without a `beatEnd` he may not patrol, but the point is set all the same, 3 m ahead of him:
    // a post at the origin facing forward puts it at (0, 0, 3).
    guard.patrolPointB = options.beatEnd ? *options.beatEnd
                                         : createObject("GuardBeat", walker.root.pointToWorld(kForward * kDefaultBeat));
    guard.Ojos = walker.sight;
    guard.mCutscene = stage.game->mGCut;
    guard.myLookme = walker.figure.eyes->add<ForceLookMe>();
    addAnimation(walker, guard);

    // The hook below only places the pass. Its offset is taken from his root as he goes down, a
    // little to the side and 2 cm above the floor, so the pass lies by him even if he has left his
    // post.
    if (const Ref<Object> pass = options.pass) {
        guard.canPase = true;
        guard.pase = pass;
        pass->setActive(false);
        walker.figure.animator->state("dead20").entered.add(pass, [pass, root = Ref(walker.root)] {
            pass->setPosition(root->pointToWorld({0.2f, 0.02f, 0.15f}));
        });
    }
    return guard;
}

}  // namespace vant

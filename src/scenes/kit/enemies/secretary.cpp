/*
 * Dresses a common hunter up as the secretary, with a spray attack, a kiss and a typing pose, and
 * sets up the man she kisses. Her special acts run through the animator: a trigger enters a state,
 * and the clip's events then call JumpSecre, the mist and the sounds. The director is given her
 * mind and his animator, so it can start either of them.
 */
#include "scenes/kit/enemies/secretary.h"

#include "enemies/director/GestorIA.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/WayPoint.h"
#include "platform/audio.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

constexpr float kKissingDistance = 0.64f;
constexpr float kChairReach = 1;

// From row to row she sees further and runs faster, from 4 and 2.2 in the first to 10 and 3.9 in
// the last, while her reach and walk hardly change.
const std::vector<EnemyStats> kStats{
    {.attackRange = 1.6f, .lookRange = 4, .walkSpeed = 1.3f, .runSpeed = 2.2f},
    {.attackRange = 1.6f, .lookRange = 6, .walkSpeed = 1.3f, .runSpeed = 2.6f},
    {.attackRange = 1.7f, .lookRange = 8, .walkSpeed = 1.4f, .runSpeed = 3.3f},
    {.attackRange = 1.8f, .lookRange = 10, .walkSpeed = 1.6f, .runSpeed = 3.9f},
};

// The attack's end raises the same "can away" event that stops the mist and puts the can back, so
// both clean-ups hang on one name. A stun can cut the attack short of that event, which is why
// entering "stunned" stops the mist as well.
void addSpray(const Hunter& hunter, JumpSecre& secretary) {
    secretary.Spray = hunter.figure.prop;
    auto& mist = addEffect(hunter.root, Effect::Spray, {0.05f, 0.85f * hunter.figure.height, 0.65f});
    mist.playOnEnable = false;

    Animator& animator = *hunter.figure.animator;
    animator.state("spray").onTrigger(hunter.mind.animCtrl->sprayTrigger);
    animator.state("attack").atEnd("can away");
    animator.event("aim").add(secretary, &JumpSecre::MuestraSpray);
    animator.event("spray").add([mist = Ref(mist), root = Ref(hunter.root)] {
        mist->play();
        audio::playAt("Spray", root);
    });
    animator.event("can away").add(mist, &ParticleEmitter::stop);
    animator.event("can away").add(secretary, &JumpSecre::QuitoSpray);
    animator.state("stunned").onTrigger("aturdida").entered.add(mist, &ParticleEmitter::stop);
}

void addKiss(const Hunter& hunter, JumpSecre& secretary) {
    Animator& animator = *hunter.figure.animator;
    animator.state("kiss").onTrigger("beso").then("idle").entered.add([mind = Ref(hunter.mind)] {
        // The arrival that starts the kiss also moves her on to her pose, from which she would walk off too early.
        mind->TransitionToState(mind->StCinema);
        // The default rotation turns her towards +Z, where the sweetheart stands.
        sidleTo(*mind->agent, {mind->thisWaypoint->object().position(), {}});
    });
    animator.event("kiss").add(secretary, &JumpSecre::Besando);
    hunter.root.add<becomeVisible>().jSecre = secretary;
}

}  // namespace

Secretary addSecretary(const LevelStage& stage, const Placement& seat, Refs<Object> round) {
    const Wiring wiring;
    const Hunter hunter = addHunter({.name = "Secretary",
                                     .character = Character::Secretary,
                                     .at = seat,
                                     .round = std::move(round),
                                     .alertSound = "SecretaryShriek",
                                     .catchSound = "Giggle",
                                     .stepSound = "StepHeels"});
    hunter.root.tag = "Secretaria";
    auto& secretary = hunter.root.add<JumpSecre>();
    secretary.statsBoss = kStats;
    addSpray(hunter, secretary);
    addKiss(hunter, secretary);

    // Being inactive is not enough: she must also be within 1 m of the seat, or she would type in
    // mid-air wherever she was halted. The seat is captured by copy, because the caller's
    // placement may be gone when this runs.
    const auto isOffDuty = [mind = Ref(hunter.mind), seat](const Animator&) {
        return !mind->aiActive && !mind->golpeando && distance(mind->object().position(), seat.position) < kChairReach;
    };
    hunter.figure.animator->addTransition({.from = "idle", .to = "type", .when = isOffDuty, .fade = 0});
    // The pose is read here, while she is still where she was placed, and restored on each entry.
    // With no fade, the jump to the chair and the change of clip fall together.
    hunter.figure.animator->state("type").entered.add(hunter.root, &Object::setPose, hunter.root.pose());
    stage.director->Secre = hunter.mind;
    return {hunter, secretary};
}

Figure addSweetheart(const LevelStage& stage, const Object& kissStop, Character who) {
    const Wiring wiring;
    // For a stop at z = 2 he stands at z = 2.64, turned by 180 degrees to face back towards her.
    Object& root = placeObject("Sweetheart", {kissStop.position() + kForward * kKissingDistance, {0, 180, 0}});
    const Figure figure = addFigure(root, who);
    root.add<CapsuleCollider>(0.25f, figure.height, kUp * (figure.height / 2));
    figure.animator->state("kiss").onTrigger("besando").then("idle");
    stage.director->mTriger = figure.animator;
    return figure;
}

}  // namespace vant

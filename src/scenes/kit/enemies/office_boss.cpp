/*
 * Builds the office boss on top of the common hunter and gives him a catch, a knock-out and a
 * coffee break. In each of them the animator's events call JumpBoss back at set moments, so the
 * clips carry the timing. addHunter comes first, since the other steps attach to its root, figure
 * and mind, and the boss and his skin are registered with the stage at the end.
 */
#include "scenes/kit/enemies/office_boss.h"

#include "common/tags.h"
#include "enemies/bosses/ChangeSkin.h"
#include "frontend/rewards/GestorReward.h"
#include "platform/audio.h"
#include "platform/particles.h"

namespace vant {

namespace {

constexpr float kSecondsToCollapse = 0.5f;

/// The player walks at 4 m/s, so below the hardest difficulty he can just get away without running.
const std::vector<EnemyStats> kStats{
    {.attackRange = 1.4f, .lookRange = 6, .searchDuration = 1, .walkSpeed = 1.3f, .runSpeed = 2.4f, .timepoKo = 30},
    {.attackRange = 1.4f, .lookRange = 9, .searchDuration = 1, .walkSpeed = 1.4f, .runSpeed = 2.9f, .timepoKo = 25},
    {.attackRange = 1.5f, .lookRange = 13, .searchDuration = 1, .walkSpeed = 1.7f, .runSpeed = 3.8f, .timepoKo = 20},
    {.attackRange = 1.6f, .lookRange = 17, .searchDuration = 1, .walkSpeed = 2.1f, .runSpeed = 4.8f, .timepoKo = 12},
};

// Hangs below the eye and so moves with it. At 7 rings a second living 0.7 s each, about 5 show at
// once.
ParticleEmitter& addEyeGlow(Object& eye) {
    auto& rings = eye.addChild("Rings").add<ParticleEmitter>(
        ParticleStyle{.rate = 7,
                      .lifetime = 0.7f,
                      .speed = 0.3f,
                      .attached = true,
                      .shape = ParticleShape::Ring,
                      .size = 0.035f,
                      .growth = 3.5f,
                      .colors = {Color::hex(0xffd24a, 0.9f), Color::hex(0xff5a1e, 0)}});
    // Keeps the eyes dark until something plays the rings, instead of lighting them as soon as he
    // appears.
    rings.playOnEnable = false;
    return rings;
}

void addCatch(const Hunter& hunter, JumpBoss& boss) {
    boss.camaraEnfoca =
        addCatchCamera(hunter.root, hunter.figure, {.state = "CogeCamBoss", .light = Color::hex(0xffb08a)}).object();
    boss.mirame = hunter.figure.eyes;
    boss.Ojo1 = addEyeGlow(*hunter.figure.leftEye);
    boss.Ojo2 = addEyeGlow(*hunter.figure.rightEye);

    auto& sounds = boss.camaraEnfoca->add<JumpscareEventos>();
    Animator& animator = *hunter.figure.animator;
    animator.event("grab").add(sounds, &JumpscareEventos::SounCoge);
    animator.event("stare").add(boss, &JumpBoss::ActicaOjos);
    animator.event("strike").add(sounds, &JumpscareEventos::SounImpac);
}

// The "stunned" state raises "collapse" half a second in, and only then is RagdollSI called; if he
// leaves the state earlier, the event does not come.
void addKnockOut(const Hunter& hunter, JumpBoss& boss) {
    boss.ragdollJoints = addRagdollJoints(hunter.root, Character::OfficeBoss);
    hunter.figure.animator->state("stunned").at(kSecondsToCollapse, "collapse");
    hunter.figure.animator->event("collapse").add(boss, &JumpBoss::RagdollSI);

    addHitZone(hunter.root, hunter.figure).add<HiereBoss>().myBoss = boss;
}

// The steps form a chain: the "take" event calls Paso2Cafe, the end of "drink" calls Paso3Cafe and
// the end of "sit drink" calls Paso5Cafe. The triggers are plain strings, so their names have to
// match those that are fired.
void addCoffeeBreak(const Hunter& hunter, JumpBoss& boss) {
    boss.TazaBoss = hunter.figure.prop;
    Animator& animator = *hunter.figure.animator;
    animator.state("nod").onTrigger("SiCafe").then("idle");
    animator.state("drink").onTrigger("TomoCafe").atEnd("cup filled");
    animator.state("sit drink").onTrigger("sientaCafe").atEnd("cup empty");
    animator.event("take").add(boss, &JumpBoss::Paso2Cafe);
    animator.event("sip").add([root = Ref(hunter.root)] { audio::playAt("Sip", root); });
    animator.event("cup filled").add(boss, &JumpBoss::Paso3Cafe);
    // The clip can end when the break is no longer on, and then the last step is left out.
    animator.event("cup empty").add(boss, [&boss] {
        if (boss.tomandoCofe) boss.Paso5Cafe();
    });
}

}  // namespace

OfficeBoss addOfficeBoss(const LevelStage& stage, const Placement& at, Refs<Object> round) {
    const Wiring wiring;
    const Hunter hunter = addHunter({.name = "Boss", .at = at, .round = std::move(round)});
    hunter.root.tag = tags::Boss;
    auto& boss = hunter.root.add<JumpBoss>();
    boss.statsBoss = kStats;
    boss.mySkin = addSkins(hunter, Character::OfficeBoss);
    addCatch(hunter, boss);
    addKnockOut(hunter, boss);
    addCoffeeBreak(hunter, boss);
    hunter.mind.imBosS = true;
    hunter.mind.miJump = boss;

    makeStageBoss(stage, hunter);
    stage.rewards->mSkin = boss.mySkin;
    return {hunter, boss};
}

}  // namespace vant

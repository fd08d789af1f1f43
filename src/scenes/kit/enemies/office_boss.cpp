#include "scenes/kit/enemies/office_boss.h"

#include "common/layers.h"
#include "common/tags.h"
#include "enemies/bosses/ChangeSkin.h"
#include "enemies/director/GestorIA.h"
#include "frontend/rewards/GestorReward.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/physics/collider.h"
#include "platform/renderer/mesh_renderer.h"
#include "player/camera/CamController.h"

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
    rings.playOnEnable = false;
    return rings;
}

void addCatch(const Hunter& hunter, JumpBoss& boss) {
    boss.camaraEnfoca = addCatchCamera(hunter, "CogeCamBoss", Color::hex(0xffb08a));
    boss.mirame = hunter.figure.eyes;
    boss.Ojo1 = addEyeGlow(*hunter.figure.leftEye);
    boss.Ojo2 = addEyeGlow(*hunter.figure.rightEye);

    auto& sounds = boss.camaraEnfoca->add<JumpscareEventos>();
    Animator& animator = *hunter.figure.animator;
    animator.event("grab").add(sounds, &JumpscareEventos::SounCoge);
    animator.event("stare").add(boss, &JumpBoss::ActicaOjos);
    animator.event("strike").add(sounds, &JumpscareEventos::SounImpac);
}

void addKnockOut(const Hunter& hunter, JumpBoss& boss) {
    boss.ragdollJoints = addRagdollJoints(hunter, Character::OfficeBoss);
    hunter.figure.animator->state("stunned").at(kSecondsToCollapse, "collapse");
    hunter.figure.animator->event("collapse").add(boss, &JumpBoss::RagdollSI);

    Object& hitZone = hunter.root.addChild("HitZone");
    hitZone.setLayer(layers::Hidden);
    hitZone.add<CapsuleCollider>(0.55f, hunter.figure.height + 0.2f, kUp * (hunter.figure.height / 2)).setTrigger(true);
    hitZone.add<HiereBoss>().myBoss = boss;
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
    destroy(puff, 2.5f);
}

ChangeSkin& addSkins(const Hunter& hunter) {
    auto& skin = hunter.root.add<ChangeSkin>();
    skin.miMaterial = hunter.figure.renderer;
    skin.jokerDef = figureSkin(Character::OfficeBoss, Skin::Jester);
    skin.avatar = figureSkin(Character::OfficeBoss, Skin::Spectre);
    skin.posavatar = hunter.figure.chest;
    skin.eVFXs = {"SkinPuff", buildPuff};
    return skin;
}

void addCoffeeBreak(const Hunter& hunter, JumpBoss& boss) {
    boss.TazaBoss = hunter.figure.prop;
    Animator& animator = *hunter.figure.animator;
    animator.state("nod").onTrigger("SiCafe").then("idle");
    animator.state("drink").onTrigger("TomoCafe").atEnd("cup filled");
    animator.state("sit drink").onTrigger("sientaCafe").atEnd("cup empty");
    animator.event("take").add(boss, &JumpBoss::Paso2Cafe);
    animator.event("sip").add([root = Ref(hunter.root)] { audio::playAt("Sip", root); });
    animator.event("cup filled").add(boss, &JumpBoss::Paso3Cafe);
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
    boss.mySkin = addSkins(hunter);
    addCatch(hunter, boss);
    addKnockOut(hunter, boss);
    addCoffeeBreak(hunter, boss);
    hunter.mind.imBosS = true;
    hunter.mind.miJump = boss;

    stage.director->Boss = hunter.mind;
    stage.director->Controllers.emplace_back(hunter.mind);
    stage.player.camera->Boss = hunter.figure.eyes;
    stage.rewards->mSkin = boss.mySkin;
    return {hunter, boss};
}

}  // namespace vant

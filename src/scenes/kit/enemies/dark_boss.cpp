/*
 * Builds a stage boss on top of the common hunter, with a second body for his catch and a sleep
 * that lasts until `woken` fires. One trigger on the catch camera's animator starts both the
 * camera and the second body's attack, whose events then play the sounds. Sleep works by swapping
 * the mind's `StPose` for an empty state, so addHunter, which sets the real one, has to come
 * first. The Jumpscare component ties the parts together and must exist before addLeap and
 * putToSleep, which hook into it.
 */
#include "scenes/kit/enemies/dark_boss.h"

#include "common/tags.h"
#include "enemies/bosses/ChangeSkin.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/shared_assets.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/mesh_renderer.h"
#include "player/camera/CamController.h"

namespace vant {
namespace {

constexpr float kMaulSeconds = 5;
constexpr float kWakingWait = 0.8f;

// From the easiest to the hardest: `lookRange` climbs by 3 from 6 to 15, while `timepoKo` drops by
// 5 from 25 to 10.
const std::vector<EnemyStats> kStats{
    {.attackRange = 1.4f, .lookRange = 6, .walkSpeed = 1.2f, .runSpeed = 2.6f, .timepoKo = 25},
    {.attackRange = 1.5f, .lookRange = 9, .walkSpeed = 1.4f, .runSpeed = 3.3f, .timepoKo = 20},
    {.attackRange = 1.6f, .lookRange = 12, .walkSpeed = 1.7f, .runSpeed = 4.2f, .timepoKo = 15},
    {.attackRange = 1.7f, .lookRange = 15, .walkSpeed = 2, .runSpeed = 5.2f, .timepoKo = 10},
};

/// The body that takes his place for the catch. It rears up whenever it is shown.
class Leaper : public Component {
    void onEnable() override { object().get<Animator>()->play("roar"); }
};

void addLeap(const Hunter& hunter, Jumpscare& boss) {
    Object& body = hunter.root.addChild("Leaper");
    const Figure leaper = addFigure(body, Character::DarkBoss);
    body.add<Leaper>();
    boss.JumpBody = body;
    boss.mirame = leaper.eyes;

    // The camera hangs from the hunter's root and not from the leaper, so switching the leaper off
    // below leaves it on. The face height is still measured on the leaper, whose eyes it has to
    // meet.
    boss.CamJump = addCatchCamera(hunter.root, leaper,
                                  {.state = "Jumpscare", .light = Color::hex(0xff5a48), .seconds = kMaulSeconds});
    boss.CamJump->state("Jumpscare").entered.add([animator = leaper.animator] { animator->play("attack", 0.1f); });
    boss.camaraEnfoca = boss.CamJump->object();
    boss.CameraJump = addCarrierCamera(*boss.camaraEnfoca);
    body.setActive(false);

    auto& sounds = boss.camaraEnfoca->add<JumpscareEventos>();
    leaper.animator->event("grab").add(sounds, &JumpscareEventos::SounCoge);
    leaper.animator->event("stare").add(sounds, &JumpscareEventos::SounMask);
    leaper.animator->event("strike").add(sounds, &JumpscareEventos::SounDiente);
    leaper.animator->event("strike").add(sounds, &JumpscareEventos::SounImpac);
    leaper.animator->event("strike").add(hunter.mind, &StateController::SuenaSonido, "DarkGrowl");
}

/// Every new day sets the boss going from his pose, so until he is woken that pose leads nowhere.
void putToSleep(const Hunter& hunter, Jumpscare& boss) {
    const Ref<StateController> mind = hunter.mind;
    const Ref<State> asleep = sharedAsset<State>("asleep");
    const Ref<State> pose = std::exchange(mind->StPose, asleep);
    mind->currentState = asleep;

    const Ref<Animator> animator = hunter.figure.animator;
    // Tests `StPose` and not `currentState`, so until he is woken he goes back to his crouch from
    // idle, whatever state the mind is in.
    const auto isAsleep = [mind, asleep](const Animator&) { return mind->StPose == asleep; };
    animator->addTransition({.from = "idle", .to = "crouch", .when = isAsleep});
    animator->state("roar").uninterrupted().then("idle");
    boss.woken.add([=] {
        // A second waking finds the real pose in place and does nothing, so he neither roars nor
        // waits again.
        if (mind->StPose == pose) return;
        mind->initialState = mind->StPose = pose;
        mind->waitInPose = kWakingWait;
        animator->play("roar", Animator::kUsualFade);
    });
}

}  // namespace

DarkBoss addDarkBoss(const LevelStage& stage, const Placement& at, Refs<Object> round) {
    const Wiring wiring;
    const Hunter hunter = addHunter({.name = "Boss",
                                     .character = Character::DarkBoss,
                                     .at = at,
                                     .round = round,
                                     .alertSound = "DarkGrowl",
                                     .separateBody = true});
    hunter.root.tag = tags::Boss;
    auto& boss = hunter.root.add<Jumpscare>();
    boss.statsBoss = kStats;
    boss.imDark = hunter.mind.animCtrl->imDark = true;
    boss.soyBoss = false;
    boss.mySkin = addSkins(hunter, Character::DarkBoss);
    boss.Cuerpo = hunter.figure.renderer->object();
    boss.Mask = hunter.figure.mask;
    boss.targetMaterial = hunter.figure.renderer->ownMaterial();
    addHitZone(hunter.root, hunter.figure).add<HiereBoss>().myBoss = boss;
    addLeap(hunter, boss);
    putToSleep(hunter, boss);

    makeStageBoss(stage, hunter);
    // `round` is used again here, so addHunter above had to get a copy and not a moved list.
    stage.director->wpLv1 = stage.director->wpLv2 = round;
    return {hunter, boss};
}

}  // namespace vant

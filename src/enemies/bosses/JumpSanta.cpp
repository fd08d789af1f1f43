/*
 * Drives a boss with three strands: an ice shield that rises and falls on a timer, a burning that
 * drops him as a ragdoll, and a catch that flies, shakes and drops the camera. The frame update
 * runs the shield, while the burning and the catch are coroutines. They meet in ragdollActive,
 * which freezes the shield timer while he burns or lies, and in escudoActive, which turns flames
 * away. The plain knock-out goes through the base class and looks at neither flag.
 */
#include "enemies/bosses/JumpSanta.h"

#include <array>

#include "common/layers.h"
#include "common/log_text.h"
#include "common/switching.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/sound/SoundManager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/renderer/camera.h"
#include "player/camera/CamController.h"
#include "player/core/Salud.h"
#include "player/ui/UIEffects.h"

namespace vant {

namespace {

struct ShieldSeconds {
    float up;
    float down;
};

// Indexed by difficulty, in seconds. On difficulty 1 the shield holds for 15 and is then gone for
// 30.
constexpr std::array<ShieldSeconds, 4> kShieldByDifficulty{{{5, 20}, {15, 30}, {25, 25}, {35, 20}}};
constexpr float kIceFormingSeconds = 0.41f;
constexpr float kBurningSeconds = 3.1f;
constexpr float kSecondsToSmoke = 1.1f;
constexpr float kFloorSearchDepth = 2;
constexpr float kCameraFlightSeconds = 0.5f;

}  // namespace

void JumpSanta::onFirstFrame() {
    gameCamera = CamController::instance->object();
    mCtroler = object().get<StateController>();
    rbCameraFall = gameCamera->get<Body>();
    // A difficulty outside the table keeps the header's 5 seconds up and 40 down.
    if (const size_t difficulty = GameGestor::Instance->facil; difficulty < kShieldByDifficulty.size()) {
        configDuracionEscudo = kShieldByDifficulty[difficulty].up;
        configDuracionRecarga = kShieldByDifficulty[difficulty].down;
    }
    // Must follow the choice of durations, because it loads the timer from configDuracionRecarga.
    // He therefore starts unshielded: on difficulty 0 the first shield comes after 20 seconds.
    lowerShield();
    mCtroler->chooseStats(statsBoss);
    logInfo("JumpScare Boss iniciado{}", mCtroler->enemyStats.runSpeed);
}

void JumpSanta::onFrame() {
    // The time left is kept while he is down, and the count goes on from there once he is up.
    if (!ragdollActive) GestionarEscudo();
}

void JumpSanta::GestionarEscudo() {
    currentShieldTimer -= frameTime();
    if (currentShieldTimer > 0) return;
    if (escudoActive) {
        lowerShield();
        logInfo("❄️ Escudo desactivado - Iniciando recarga");
        instantiate(rompehielo, posRompeHielo->position(), posRompeHielo->rotation());
        SoundManager::Instance->SoundSonido3D("broken", object());
    } else {
        // The shield counts from this moment, though its ice pieces appear only 0.41 seconds
        // later, once the frost has played. A flame in between is already turned away.
        escudoActive = true;
        currentShieldTimer = configDuracionEscudo;
        for (const Ref<ParticleEmitter>& frost : {partis, partis2, partis3}) frost->play();
        callLater("DelayActivaIce", kIceFormingSeconds, &JumpSanta::DelayActivaIce);
        logInfo("🛡️ Escudo activado");
        SoundManager::Instance->SoundSonido3D("frozen", object());
    }
}

void JumpSanta::lowerShield() {
    escudoActive = false;
    currentShieldTimer = configDuracionRecarga;
    setAllActive(Hielo, false);
}

void JumpSanta::DelayActivaIce() { setAllActive(Hielo, true); }

void JumpSanta::RagdollSI() {
    // Tested before ragdollActive. The shield can't rise during a burning, so a second flame gets
    // past this test and is dropped by the next one, without a message.
    if (escudoActive) {
        GameGestor::Instance->SacaTexto("Santa/hitShield");
        return;
    }
    if (ragdollActive) return;
    // knockedOut also makes isDown true, so MeHanDado does nothing until he is up again.
    ragdollActive = mCtroler->knockedOut = true;
    GestorIA::Instance->DetenerIA();
    SoundManager::Instance->CambioAudio(false);
    mCtroler->animCtrl->Aturdido();
    mCtroler->TransitionToState(mCtroler->StDefeated);
    partisArdiendo->setActive(true);
    SoundManager::Instance->SoundSonido3D("EnemyDie", object());
    start(RagDollSigo());
}

// Runs the burning from the flames to the recovery. With timepoKo at 10 he falls at 3.1 seconds,
// smokes from 4.2 and gets up at 14.2.
Routine JumpSanta::RagDollSigo() {
    co_await seconds(kBurningSeconds);
    ActivateRagdoll();
    if (candropMaze) {
        martillo->setActive(true);
        // Detached from him, so that the hammer stays behind when he walks on. Clearing
        // candropMaze keeps later burnings from dropping it again.
        martillo->setParent({});
        candropMaze = false;
        GameGestor::Instance->SacaTexto("Santa/hitDropped");
    }
    partisArdiendo->setActive(false);
    collapsed();
    co_await seconds(kSecondsToSmoke);
    partisQuemado->setActive(true);
    // Unlike the wait in the base class's knock-out, this one runs on through cutscenes.
    co_await seconds(mCtroler->enemyStats.timepoKo);
    partisQuemado->setActive(false);
    RestauraAfterRagdoll();
    // A cutscene that came and went while he lay there has switched his mind off.
    if (!mCtroler->isInCinematic) mCtroler->ActivaIA();
    mCtroler->TransitionToState(mCtroler->StPatrol);
    gotUp();
}

// Hands the body over to physics. The agent and the animator go off first, so that neither moves
// him while the joints fall, and the trunk's collider goes off with them. RestauraAfterRagdoll
// must undo each of these.
void JumpSanta::ActivateRagdoll() {
    mCtroler->agent->resetPath();
    mCtroler->agent->enabled = false;
    object().get<Animator>()->enabled = false;
    for (const RagDollElement& joint : ragdollJoints) {
        if (!joint.rb) continue;
        joint.rb->clearLocks();
        joint.rb->useGravity = true;
        joint.rb->setKinematic(false);
        joint.rb->halt();
    }
    if (const Ref<Collider> trunk = object().get<Collider>()) trunk->enabled = false;
}

// Takes the body back from physics. The joints have moved on their own, so the boss's object is
// first brought to where they lie.
void JumpSanta::RestauraAfterRagdoll() {
    ragdollActive = mCtroler->knockedOut = false;
    if (!ragdollJoints.empty() && ragdollJoints.front().rb) {
        const Vec3 hips = ragdollJoints.front().rb->object().position();
        const LayerMask ground = LayerMask::of({layers::Default, layers::Suelo});
        // Looks for floor up to 2 units below the first joint. With that joint at height 0.3 over
        // a floor at 0, he is placed at 0; with no floor in reach he is placed at the joint
        // itself. Without joints he stays where he is.
        const std::optional<RayHit> floor = castRay({hips, kDown}, kFloorSearchDepth, ground);
        object().setPosition(floor ? floor->point : hips);
    }
    for (const RagDollElement& joint : ragdollJoints) {
        if (!joint.rb) continue;
        joint.rb->halt();
        joint.rb->setKinematic(true);
    }

    // The agent is moved to the new position before it is enabled, so that it doesn't resume from
    // the place where he was hit.
    mCtroler->agent->warp(object().position());
    logInfo("Agent sincronizado en posición: {}", describe(object().position()));
    mCtroler->agent->enabled = true;
    mCtroler->agent->resetPath();
    object().get<Animator>()->enabled = true;
    if (const Ref<Collider> trunk = object().get<Collider>()) trunk->enabled = true;
    logInfo("Ragdoll restaurado completamente");
}

void JumpSanta::MeHanDado() { knockOut(*mCtroler, ragdollJoints); }

void JumpSanta::UpdateRagDollInfo() { recordPose(ragdollJoints); }

void JumpSanta::Jumpscare1() {
    seizePlayer();
    start(JumpscareCamera());
}

Routine JumpSanta::JumpscareCamera() {
    const Pose from = gameCamera->pose();
    const Pose to = posMainCam->pose();
    // Both ends of the flight are read once, so half-way, at 0.25 seconds, the camera is midway
    // between them. The loop ends before a share of 1 is drawn; the setPose after it closes the
    // gap.
    for (float elapsed = 0; elapsed < kCameraFlightSeconds; elapsed += frameTime()) {
        const float share = elapsed / kCameraFlightSeconds;
        gameCamera->setPose({lerp(from.position, to.position, share), lerp(from.rotation, to.rotation, share)});
        co_await nextFrame();
    }

    partisNieve->setActive(true);
    // Runs beside this coroutine and turns the camera only, leaving its position to the anchor.
    start(CameraShakeEffect(2.55f, 5));
    gameCamera->setParent(posMainCam);
    gameCamera->setPose(posMainCam->pose());
    co_await seconds(2.5f);

    // Drops the last angles of the shake, so that the fall starts from the anchor's own pose.
    gameCamera->setPose(posMainCam->pose());
    camDeadCamera->enabled = false;
    InitiateCameraFall();
    co_await seconds(0.85f);
    GameGestor::Instance->StartLive->DoFadeIn();
    co_await seconds(0.9f);

    RestoreCamera();
    mCtroler->animCtrl->Parado();
    partisNieve->setActive(false);
    playerDeathHandler().MueroRestart();
    allowCrouching();
    SoundManager::Instance->CambioAudio(false);
    mCtroler->CheckPoint1();
    mCtroler->AttackActivado(false);
}

Routine JumpSanta::CameraShakeEffect(float duration, float magnitude) {
    for (float elapsed = 0; elapsed < duration; elapsed += frameTime()) {
        const float pitch = chance().between(-1, 1) * magnitude;
        const float roll = chance().between(-1, 1) * magnitude;
        // The sine swings the yaw by 10 either way about four times a second, whatever the
        // magnitude. Only pitch and roll scale with it: a magnitude of 5 gives values from -5 to
        // 5.
        gameCamera->setLocalAngles({pitch, 10 * std::sin(elapsed * 25), roll});
        co_await nextFrame();
    }
    gameCamera->setLocalRotation({});
}

void JumpSanta::InitiateCameraFall() {
    // Detached first, so that the anchor no longer carries the camera along while physics moves
    // it.
    gameCamera->setParent({});
    rbCameraFall->setKinematic(false);
    rbCameraFall->useGravity = true;
    blocksFisica->setActive(true);
}

// Undoes the physics of the fall only. The parent and the pose stay as the fall left them.
void JumpSanta::RestoreCamera() {
    rbCameraFall->setKinematic(true);
    rbCameraFall->useGravity = false;
    blocksFisica->setActive(false);
}

}  // namespace vant

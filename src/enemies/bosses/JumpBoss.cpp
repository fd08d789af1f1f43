/*
 * Plays an enemy's set pieces: seizing the player, being knocked out by a hit, and a coffee break.
 * The seizure is a timed coroutine that takes over the camera and finally hands the view back. The
 * break runs through five steps in order, in which he gets a cup, walks to a chair, sits down and
 * returns to his patrol. The controller's state tells whether the break is still on, and flags
 * keep its steps from being repeated.
 */
#include "enemies/bosses/JumpBoss.h"

#include "common/tags.h"
#include "enemies/bosses/ChangeSkin.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "enemies/shared/sight.h"
#include "flow/game/GameGestor.h"
#include "flow/sound/SoundManager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles.h"
#include "platform/renderer/camera.h"
#include "player/camera/CamController.h"
#include "player/interaction/TarnEventTrigger.h"
#include "player/ui/UIEffects.h"

namespace vant {

namespace {

constexpr float kNormalNearClip = 0.1f;
constexpr float kCarryingSpeed = 1.5f;
constexpr float kChairStoppingDistance = 0.35f;
constexpr float kChairReach = 0.5f;
constexpr float kSeatedYaw = -248.136f;
constexpr float kUsualStoppingDistance = 0.95f;

// Clears the speed as well as stopping the agent, so a later walk has to set both again, as
// Paso3Cafe() does.
void holdStill(NavAgent& agent) {
    agent.speed = 0;
    agent.stopped = true;
}

}  // namespace

void JumpBoss::onFirstFrame() {
    tomandoCofe = false;
    connect();
}

void JumpBoss::connect() {
    // The seizure moves this object about; SecuenciaAtaque() puts it back here, so the place must
    // be noted before the first one.
    oldCameraEnfoca = camaraEnfoca->localPosition();
    player = GameGestor::Instance->elPlayer;
    gameCamera = CamController::instance->object();
    mCtroler = object().get<StateController>();
    // Kinematic joints follow the animation instead of physics until he is knocked out.
    SetKinematic(ragdollJoints, true);
    mCtroler->chooseStats(statsBoss);
}

void JumpBoss::Jumpscare1() {
    mCtroler->RestarCtrl();
    seizePlayer();
    start(SecuenciaAtaque());
    turnToFace(object(), gameCamera->position());
}

// The waits add up to 3.14 seconds. The fade starts at 2.2, the camera is released at 2.54, and
// its target is back in its resting place at 2.94, ready for another seizure. A change to one wait
// shifts all the steps after it.
Routine JumpBoss::SecuenciaAtaque() {
    camaraEnfoca->setRotation({});
    co_await seconds(0.1f);
    CamController::instance->LookHunter(true, mirame, camaraEnfoca);
    camaraEnfoca->get<Animator>()->play("CogeCamBoss");
    co_await seconds(2.1f);
    GameGestor::Instance->StartLive->DoFadeIn();
    co_await seconds(0.34f);
    CamController::instance->FinSeqhunter();
    co_await seconds(0.4f);
    camaraEnfoca->setLocalPosition(oldCameraEnfoca);
    workEyes(&ParticleEmitter::stop);
    co_await seconds(0.2f);
    EndDeadBoss();
}

void JumpBoss::EndDeadBoss() {
    restorePlayerView();
    workEyes(&ParticleEmitter::stop);
    workEyes(&ParticleEmitter::clear);
}

void JumpBoss::restorePlayerView() {
    // When the return sequence has come first, he is back on his round and must not be frozen.
    if (mCtroler->golpeando) mCtroler->currentState = mCtroler->StCinema;
    // These are fixed normal values, not saved ones, so the result does not depend on how the
    // sequence left the camera.
    const Ref<Camera> camera = gameCamera->get<Camera>();
    camera->fieldOfView = CamController::kNormalFieldOfView;
    camera->nearClip = kNormalNearClip;
    allowCrouching();
    SoundManager::Instance->CambioAudio(false);
}

void JumpBoss::ActicaOjos() {
    CamController::instance->TiemBla();
    workEyes(&ParticleEmitter::play);
    SoundManager::Instance->SoundSonido("hypnofx");
}

// Applies one emitter method, passed as a member pointer, to both eyes. An eye that is not set is
// passed over.
void JumpBoss::workEyes(void (ParticleEmitter::*operation)()) {
    for (const Ref<ParticleEmitter>& eye : {Ojo1, Ojo2}) {
        if (eye) ((*eye).*operation)();
    }
}

void JumpBoss::MeHanDado() {
    // A hit on someone already down is dropped before it reaches the skin, so the third hit that
    // changes it is the third to find him standing.
    if (isDown(*mCtroler)) return;
    if (soyBoss) mySkin->Tocado();
    knockOut(*mCtroler, ragdollJoints);
}

void JumpBoss::RagdollSI() { collapse(object(), ragdollJoints); }

void JumpBoss::UpdateRagDollInfo() { recordPose(ragdollJoints); }

void JumpBoss::Paso1Cafe() {
    if (tomandoCofe) return;
    tomandoCofe = true;
    object().get<Animator>()->setTrigger("TomoCafe");
    // CheckCafe() takes this state as the sign that the break goes on; leaving it for another
    // calls off the walk to the chair.
    mCtroler->TransitionToState(mCtroler->StActuando);
    holdStill(*mCtroler->agent);
}

void JumpBoss::Paso2Cafe() {
    TazaBoss->setActive(true);
    // Lets Paso4Cafe() run once more in this break.
    sentadoCoffe = false;
}

void JumpBoss::Paso3Cafe() {
    object().get<Animator>()->setTrigger("andando");
    NavAgent& agent = *mCtroler->agent;
    agent.setDestination(GestorIA::Instance->sillaPosition->position());
    agent.speed = kCarryingSpeed;
    // Must stay below kChairReach. He halts 0.35 from the chair and the check fires within 0.5;
    // with the usual 0.95 he would stop short and never sit down.
    agent.stoppingDistance = kChairStoppingDistance;
    agent.stopped = false;
    callRepeating("CheckCafe", 0.1f, 0.1f, &JumpBoss::CheckCafe);
}

void JumpBoss::CheckCafe() {
    // A knock-out or a cutscene takes his path away, which is not the same as having reached the chair.
    if (mCtroler->currentState != mCtroler->StActuando) {
        cancelCalls("CheckCafe");
        // This way out does not pass through Paso5Cafe(), which otherwise restores the usual
        // distance.
        mCtroler->agent->stoppingDistance = kUsualStoppingDistance;
    } else if (mCtroler->agent->remainingDistance() < kChairReach) {
        Paso4Cafe();
    }
}

void JumpBoss::Paso4Cafe() {
    if (sentadoCoffe) return;
    sentadoCoffe = true;
    // Ends the repeating check that led here.
    cancelAllCalls();
    holdStill(*mCtroler->agent);
    // He may still be up to 0.5 away, so he is put exactly on the chair before the fixed yaw and
    // the sitting animation are applied.
    mCtroler->agent->warp(GestorIA::Instance->sillaPosition->position());
    object().setAngles({0, kSeatedYaw, 0});
    object().get<Animator>()->setTrigger("sientaCafe");
}

void JumpBoss::Paso5Cafe() {
    // Read before `sacado` is set below. The pass is laid out and passLeft() called only in the
    // first break; later breaks go through the other steps alone.
    const bool firstTime = !sacado;
    if (firstTime) PaseSeguridad->setActive(true);
    tomandoCofe = false;
    sacado = true;
    if (firstTime) passLeft();
    GameGestor::Instance->SacaTexto("pistaPase");
    trigerCafe->disarmTheTrigger();
    mCtroler->TransitionToState(mCtroler->StPatrol);
    QuitaTaza();
    mCtroler->agent->stoppingDistance = kUsualStoppingDistance;
}

void JumpBoss::QuitaTaza() { TazaBoss->setActive(false); }

void HiereBoss::onTriggerEnter(Collider& other) {
    // Only things tagged Balistica count as hits. MeHanDado() then decides whether he is still up
    // to take one.
    if (other.object().tag == tags::Balistica) myBoss->MeHanDado();
}

void JumpscareEventos::SounCoge() { SoundManager::Instance->SoundSonido("woosh"); }

void JumpscareEventos::SounMask() { SoundManager::Instance->SoundSonido("mask"); }

void JumpscareEventos::SounDiente() { SoundManager::Instance->SoundSonido("denteo"); }

void JumpscareEventos::SounImpac() { SoundManager::Instance->SoundSonido("impacto"); }

}  // namespace vant

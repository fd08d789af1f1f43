/*
 * Carries the cyborg through knock-outs, its final defeat and the aftermath of a catch. A thrown
 * object leads through EmpiezaCaida to AnulaRuta, which starts RevivePersonaje, the timed way back
 * to its patrol. MeHanDado stops that routine and sets estoyMuerto, which bars further falls.
 * After a catch, aOficina hurts the player and, unless the game is ending, GoToRandomPoint returns
 * the cyborg to its patrol.
 */
#include "common/preference_keys.h"
#include "common/tags.h"
#include "enemies/cyborg/CtrlRobot.h"
#include "enemies/director/GestorIA.h"
#include "enemies/shared/patrol.h"
#include "enemies/shared/sight.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles.h"
#include "platform/preferences.h"
#include "player/core/Salud.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/UIEffects.h"
#include "puzzles/machines/QuitaBoss.h"

namespace vant {

namespace {

constexpr char kRevival[] = "RevivePersonaje";
constexpr float kGettingUpSeconds = 2;
constexpr float kFirstWalkSeconds = 12;

}  // namespace

void CtrlRobot::onTriggerEnter(Collider& other) {
    const Object& touched = other.object();
    if (touched.tag == tags::CubeFinal) leaveLevel(*agent);
    if (touched.tag == tags::Respawn) touched.get<QuitaBoss>()->EstoyDentro(true);
    if (touched.tag == tags::Balistica && !estoyMuerto) {
        mSource->playOnce(teGolpeo);
        EmpiezaCaida();
    }
}

void CtrlRobot::onTriggerExit(Collider& other) {
    if (other.object().tag == tags::Respawn && !resbalando) other.object().get<QuitaBoss>()->EstoyDentro(false);
}

void CtrlRobot::EmpiezaCaida() {
    AnulaRuta();
    DetenteAgent();
    ResetAllTriggersExcept(poseTrigger);
    KOLadrillo();
}

void CtrlRobot::AnulaRuta() {
    if (estoyMuerto) return;
    logInfo("anulando");
    GameGestor::Instance->CambioAudio(false);
    resbalando = true;
    estado = State::enReset;
    // A new hit while it lies there starts the time on the ground again. With tiempoKO at 10, hits
    // at 0 s and 4 s have it standing at 14 s. KODinamita returns early while resbalando is set,
    // so it does not prolong a fall.
    stopRoutines(kRevival);
    if (agent->isOnMesh()) cancelRoute(*agent);
    // A running animator would go on posing the bones that the ragdoll is about to move by
    // physics.
    animator->enabled = false;
    playerDetected = false;
    start(kRevival, RevivePersonaje());
}

void CtrlRobot::KOLadrillo() {
    GameGestor::Instance->CambioAudio(false);
    SetKinematic(ragdollJoints, false);
    estado = State::enReset;
}

void CtrlRobot::KODinamita() {
    if (resbalando) return;
    AnulaRuta();
    DetenteAgent();
    mSource->playOnce(teGolpeo);
    mSource->stop();
    logInfo("DeadDinamita");
}

Routine CtrlRobot::RevivePersonaje() {
    playerDetected = false;
    GestorIA::Instance->mePuedoEsconde = true;
    SetKinematic(ragdollJoints, false);
    cancelAllCalls();
    // With tiempoKO at 10, it stands at 10 s, patrols from 12 s and reaches the last check at 24
    // s.
    co_await seconds(float(tiempoKO));
    standUp();
    co_await seconds(kGettingUpSeconds);
    ResetPatrol();
    startStateTick();
    gotUp();
    co_await seconds(kFirstWalkSeconds);
    logInfo("paso3");
    // Its sight may have been given back meanwhile, and a catch holds it until its cutscene is over.
    if (!resbalando) standUp();
}

void CtrlRobot::standUp() {
    // The joints leave physics before the animator takes the bones over again.
    SetKinematic(ragdollJoints, true);
    resbalando = false;
    estado = State::enPose;
    animator->enabled = true;
}

void CtrlRobot::MeHanDado() {
    miCapsula->enabled = false;
    estoyMuerto = true;
    DetenteAgent();
    cancelAllCalls();
    // A recovery still counting down would otherwise stand the defeated cyborg up again.
    stopRoutines(kRevival);
    PlayAturdido();
    mSource->playOnce(meGolpean);
    prefs::setInt(prefKeys::weaponOk, 1);
    defeated();
}

void CtrlRobot::RagdollSI() { collapse(object(), ragdollJoints); }

void CtrlRobot::Electrolisis() {
    electroDead->setActive(true);
    electroDead->getInChildren<ParticleEmitter>()->play();
    GameGestor::Instance->SecuenDeadRobot(true, false);
    mSource->playOnce(audioelectro);
    turnToFace(object(), gameCamera->position());
}

void CtrlRobot::aOficina() {
    misalud->TakeDamage(false);
    OldSecuencia();
}

void CtrlRobot::OldSecuencia() {
    GameGestor::Instance->StartLive->DoCustomFade(0, 1, 0.5f);
    MuestraSangre();
}

void CtrlRobot::MuestraSangre() {
    misalud->MuestraSangre();
    // At the end of the game the cyborg is not sent back to patrol and crouching is not given
    // back; its sound merely stops depending on position.
    if (GameGestor::Instance->Devuelfin()) {
        mSource->spatialBlend = 0;
        return;
    }
    start(GoToRandomPoint());
    controlador->enableCrouch();
}

Routine CtrlRobot::GoToRandomPoint() {
    if (resbalando) co_return;
    co_await seconds(0.2f);
    playerDetected = false;
    estado = State::enPose;
    PlayIdleAnim();
    if (!sitioPatrol.empty()) MeVoyPosicion(sitioPatrol.front());
    co_await seconds(0.2f);
    ResetPatrol();
}

}  // namespace vant

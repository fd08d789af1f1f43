/*
 * Runs the secretary's spray, knock-out and kiss. A catch paralyses the player and starts a
 * recharge, with conSpray as the gate between one spray and the next. The knock-out and the kiss
 * both hold her in StCinema and share one delayed coroutine that sends her back to patrol.
 * puedeBesar, set from outside, decides whether besando is raised.
 */
#include "enemies/bosses/JumpSecre.h"

#include "enemies/director/GestorIA.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/StateController.h"
#include "enemies/shared/sight.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/animation/animator.h"
#include "platform/audio.h"
#include "platform/navigation/nav_agent.h"
#include "player/camera/CamController.h"
#include "player/core/Salud.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

namespace {

constexpr float kSprayRechargeSeconds = 15;
constexpr float kKissSeconds = 6;

}  // namespace

void JumpSecre::onFirstFrame() {
    conSpray = true;
    gameCamera = CamController::instance->object();
    player = GameGestor::Instance->elPlayer;
    mCtrl = player->get<ControlPlayer>();
    mCtroler = object().get<StateController>();
    mCtroler->chooseStats(statsBoss);
}

void JumpSecre::Jumpscare1() {
    turnToFace(object(), gameCamera->position());
    GestorIA::Instance->Investiga(player->position());
    // With the can empty she still turns and reports the player's position. After a spray at 0
    // seconds, a catch at 10 does no more than that, while one at 16 sprays again.
    if (!conSpray) return;
    mCtrl->Paralizando();
    start("CountSpray", CountSpray());
}

Routine JumpSecre::CountSpray() {
    conSpray = false;
    co_await seconds(kSprayRechargeSeconds);
    conSpray = true;
}

void JumpSecre::DetectadoCheck() {
    if (GestorMision::Instance->Mision == GestorMision::kSecretaryMission) playerDeathHandler().TakeDamage(true);
}

void JumpSecre::MuestraSpray() { Spray->setActive(true); }

void JumpSecre::QuitoSpray() {
    Spray->setActive(false);
    mCtroler->FinPoseMuevete();
    mCtroler->atacando = mCtroler->golpeando = false;
}

void JumpSecre::MeHanDado() {
    mCtroler->agent->stopped = true;
    mCtroler->TransitionToState(mCtroler->StCinema);
    object().get<Animator>()->setTrigger("aturdida");
    start(walkOnAfter(tiempoKo));
}

void JumpSecre::DandoBeso() {
    // Raised here if she is on screen as the kiss starts; Besando tries again when the lips meet,
    // in case she has come into view since.
    if (puedeBesar) besando = true;
    mCtroler->agent->stopped = true;
    mCtroler->agent->enabled = false;
    object().setRotation({});
    logInfo("activo función");
    mCtroler->TransitionToState(mCtroler->StCinema);
    mCtroler->animCtrl->ResetTodoTriger();
    object().get<Animator>()->setTrigger("beso");
    start(walkOnAfter(kKissSeconds));
}

void JumpSecre::Besando() {
    if (puedeBesar) besando = true;
    audio::playAt("beso1", object());
}

// Ends both the knock-out, after tiempoKo, and the kiss, after 6 seconds. It clears besando in
// either case, so a photograph counts no longer than the scene lasts.
Routine JumpSecre::walkOnAfter(float delay) {
    co_await seconds(delay);
    besando = false;
    object().get<Animator>()->enabled = true;
    // A hit in the middle of her attack cuts off the clip that would have ended it.
    if (mCtroler->golpeando) QuitoSpray();
    mCtroler->TransitionToState(mCtroler->StPatrol);
}

}  // namespace vant

/*
 * Runs the coffee scene, in which the view turns to the boss before he walks off, and moves the
 * shelf. PuzzleCafe locks the controls through GameGestor, and SecuenCafe gives them back after
 * about 5.2 seconds of waits.
 */
#include "flow/game/GestorPistas.h"

#include "enemies/bosses/JumpBoss.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/navigation/nav_agent.h"
#include "player/camera/CamController.h"
#include "player/ui/UIEffects.h"

namespace vant {

namespace {

constexpr float kCoffeeWalkSpeed = 2;

}  // namespace

void GestorPistas::onWake() { miGestion = object().get<GameGestor>(); }

void GestorPistas::PuzzleCafe() {
    CinemaFondo->DoCustomFade(0, 1, 0.5f);
    miGestion->LimpiaPistas();
    miGestion->NoMiraNoMueve();
    start(SecuenCafe());
}

Routine GestorPistas::SecuenCafe() {
    const Ref<StateController> boss = GestorIA::Instance->Boss;
    co_await seconds(0.7f);
    lookAtBoss();
    miGestion->SacaTexto("jefeCafe");
    co_await seconds(1);
    // Aims again in case the boss has moved during the last second, just before the background
    // lifts.
    lookAtBoss();
    CinemaFondo->DoCustomFade(1, 0, 1);
    co_await seconds(0.5f);
    boss->object().get<Animator>()->setTrigger("SiCafe");
    co_await seconds(3);
    miGestion->SacaTexto("jefeviene");
    // The speed is set before the agent is released, so his first steps are already at walking
    // pace.
    boss->agent->speed = kCoffeeWalkSpeed;
    miGestion->SiMiraSiMueve();
    boss->agent->stopped = false;
    boss->TransitionToState(boss->StInvest);
}

void GestorPistas::lookAtBoss() {
    const Ref<JumpBoss> boss = GestorIA::Instance->Boss->object().get<JumpBoss>();
    // The camera is placed first, so LookBoss turns it from the boss's own viewing point.
    miGestion->miCamara->object().setPosition(boss->camaraEnfoca->position());
    miGestion->miCamara->LookBoss(false, true);
}

void GestorPistas::MueveEstante() { Estanteria->play("Muevete"); }

}  // namespace vant

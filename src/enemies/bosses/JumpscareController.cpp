/*
 * Holds what the catches and knock-outs of several enemies share: seizing the player, laying an
 * enemy down and getting it up again. A knock-out marks the enemy as down, then a coroutine drops
 * its agent, counts the time outside cutscenes and restores it. The subclasses supply the
 * controller and the joints.
 */
#include "enemies/bosses/JumpscareController.h"

#include "common/tags.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/audio.h"
#include "platform/navigation/nav_agent.h"
#include "player/core/Salud.h"
#include "player/core/TarniPlayer.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

namespace {

constexpr float kKnockOutStep = 0.1f;
constexpr float kSmallEnemySilence = 25;

}  // namespace

Salud& JumpscareController::playerDeathHandler() { return *TarniPlayer::Instance->object().get<Salud>(); }

void JumpscareController::seizePlayer() {
    // Without his tag, checks that look for the player by tag no longer match him.
    TarniPlayer::Instance->object().tag = tags::Untagged;
    GameGestor::Instance->NoMiraNoMueve();
    GameGestor::Instance->SecuenDead();
    playerDeathHandler().TakeDamage(true);
}

void JumpscareController::allowCrouching() { TarniPlayer::Instance->object().get<ControlPlayer>()->enableCrouch(); }

bool JumpscareController::isDown(const StateController& controller) {
    return controller.knockedOut || controller.currentState == controller.StDefeated;
}

void JumpscareController::knockOut(StateController& controller, const RagDollJoints& joints) {
    // A hit on an enemy that is down leaves the running count alone, neither extending it nor
    // starting another.
    if (isDown(controller)) return;
    controller.knockedOut = true;
    controller.animCtrl->Aturdido();
    controller.TransitionToState(controller.StDefeated);
    controller.agent->resetPath();
    controller.SetActivationStatus(false);
    start(DeNuevoSigo(controller, joints));
}

// Takes the joints by value, because the coroutine outlives the call to knockOut and a reference
// could dangle.
Routine JumpscareController::DeNuevoSigo(Ref<StateController> controller, RagDollJoints joints) {
    const auto isUnpaused = [&] { return !controller->isInCinematic; };
    logInfo("Inicio contador - Boss derrotado");
    co_await seconds(kKnockOutStep);
    dropAgent(*controller);
    const float knockOutSeconds = controller->enemyStats.timepoKo;
    // Counts in steps of 0.1 seconds, so a timepoKo of 1 takes ten of them. Each step first waits
    // for a cutscene to end, which keeps its length out of the count.
    for (int steps = 0; float(steps) * kKnockOutStep < knockOutSeconds; ++steps) {
        co_await until(isUnpaused);
        co_await seconds(kKnockOutStep);
    }
    logInfo("Fin contador - Boss se recupera");
    // Covers a cutscene that began during the last step; he gets up only after it.
    co_await until(isUnpaused);
    controller->SetActivationStatus(true);
    getUp(*controller, joints);
}

void JumpscareController::dropAgent(StateController& controller) {
    controller.agent->enabled = false;
    controller.agent->warp(object().position());
}

void JumpscareController::getUp(StateController& controller, const RagDollJoints& joints) {
    controller.knockedOut = false;
    object().get<Animator>()->enabled = true;
    RestoreHuesos(joints);
    controller.TransitionToState(controller.StPose);
    // Comes after the transition, so that a wait set on entering the pose doesn't last.
    controller.waitInPose = 0;
}

void JumpMini::onFirstFrame() { callLater("Sonido", kSmallEnemySilence, &JumpMini::Sonido); }

void JumpMini::Sonido() { object().get<AmbientSound>()->enabled = true; }

}  // namespace vant

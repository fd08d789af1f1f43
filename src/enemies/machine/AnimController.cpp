/*
 * Translates an enemy's deeds into animator triggers, which pass through fire so that those listed
 * in acciones are reset when another is set. Walking also hands the agent its speed from the state
 * controller's stats, and footsteps are thinned out by time.
 */
#include "enemies/machine/AnimController.h"

#include "enemies/machine/StateController.h"
#include "enemies/shared/triggers.h"
#include "flow/sound/SoundManager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"

namespace vant {

void AnimController::onWake() {
    // A guard has no state controller, so miStCtrl is left alone and Andar checks it before use.
    if (!imGuardia) miStCtrl = object().get<StateController>();
    animator = object().get<Animator>();
}

void AnimController::fire(std::string_view trigger) { fireOnly(*animator, acciones, trigger); }

// Plain fire leaves the animator's speed as it was; this one first drops a speed set earlier.
void AnimController::fireAtNormalSpeed(std::string_view trigger) {
    animator->speed = 1;
    fire(trigger);
}

void AnimController::Andar() {
    fireAtNormalSpeed(TrAndar);
    if (miStCtrl) miStCtrl->agent->speed = miStCtrl->enemyStats.walkSpeed;
}

void AnimController::Run() { fireAtNormalSpeed(TrRun); }

void AnimController::Parado() { fireAtNormalSpeed(TrPose); }

void AnimController::JumpScare1() {
    if (!imDark) fireAtNormalSpeed(TrKill1);
}

void AnimController::Aturdido() { fire("aturdido"); }

void AnimController::AbrePuerta() { fire(TrOpen); }

void AnimController::PoseCtrl() { fire(TrPose); }

void AnimController::PlaySpray() { fire(sprayTrigger); }

void AnimController::Point() {
    logInfo("Anima senyalar");
    fire(TrPoint);
}

void AnimController::ResetTodoTriger() {
    // With the default names "beso" matches none of these, so all seven are reset.
    resetTriggersExcept(*animator, {TrAndar, TrRun, TrOpen, TrKill1, TrPose, TrPoint, sprayTrigger}, "beso");
}

void AnimController::ResetAllTriggersExcept(std::string_view name) { resetTriggersExcept(*animator, acciones, name); }

void AnimController::AnimaPaso() {
    // With 1.4 s between steps, one played at 10.0 silences one at 11.0 and lets one at 11.5
    // sound.
    if (gameTime() - lastStepTime < minTimeBetweenSteps) return;
    SoundManager::Instance->SoundSonido3D("BosPaso", object());
    lastStepTime = gameTime();
}

void AnimCtrlMini::Andar() { fire("correr"); }

// Read once on enabling; a later change of the stats does not reach it.
void DrawVista::onEnable() { vista = object().get<StateController>()->enemyStats.lookRange; }

}  // namespace vant

/*
 * Runs a robot vacuum's state machine while maiActive is set. mySetupAI starts it, Choque parks it
 * in StCinema until recoverFromBump returns it to patrol, and FinRombas puts it back at the place
 * and heading that onWake stored.
 */
#include "enemies/machine/MiniStateController.h"

#include "common/tags.h"
#include "enemies/machine/AnimController.h"
#include "platform/navigation/nav_agent.h"

namespace vant {

namespace {

constexpr float kBumpPauseSeconds = 3;

}  // namespace

void MiniStateController::onWake() {
    agent = object().get<NavAgent>();
    animCtrl = object().get<AnimController>();
    posIni = object().position();
    iniRota = object().rotation();
}

void MiniStateController::onFrame() {
    if (maiActive) currentState->UpdateState(*this);
}

void MiniStateController::onLateFrame() { turnAlongPath(mangularSpeed); }

void MiniStateController::mySetupAI() {
    maiActive = true;
    // Comes before the path calls, because FinRombas leaves the agent disabled.
    agent->enabled = true;
    agent->resetPath();
    detenido = false;
    agent->stopped = false;
    if (!wayPointList.empty()) CalculatePath(wayPointList.front()->position());
}

void MiniStateController::Choque() {
    object().tag = tags::Untagged;
    agent->stopped = true;
    TransitionToState(StCinema);
    start(recoverFromBump());
}

Routine MiniStateController::recoverFromBump() {
    co_await seconds(kBumpPauseSeconds);
    // FinRombas may have disabled the agent during the pause; the change to patrol below then
    // stays idle, as onFrame does not think without maiActive.
    if (agent->enabled) agent->stopped = false;
    object().tag = tags::Robot;
    TransitionToState(miPAtrol);
}

void MiniStateController::FinRombas() {
    TransitionToState(StCinema);
    agent->warp(posIni);
    object().setRotation(iniRota);
    maiActive = false;
    agent->resetPath();
    agent->stopped = true;
    // Last, so that the warp and the path reset still act on an enabled agent.
    agent->enabled = false;
}

}  // namespace vant

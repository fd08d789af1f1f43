/*
 * Turns the player's view to a target once, with cutsceneHasPlayed blocking repeats until it is
 * cleared.
 */
#include "flow/cutscenes/GestorCutScn.h"

#include "flow/cutscenes/ForceLookMe.h"
#include "flow/game/GameGestor.h"

namespace vant {

namespace {

constexpr float kTurnRate = 5;
constexpr float kGazeDelay = 0.25f;
constexpr float kAlarmGazeSeconds = 2;

}  // namespace

void GestorCutScn::startMyCutscene(Ref<ForceLookMe> lookMe, float duracion) {
    if (cutsceneHasPlayed) return;
    cutsceneHasPlayed = true;
    lookMe->enabled = true;
    lookMe->forceLookAt(duracion, kTurnRate, kGazeDelay);
}

void GestorCutScn::CutsceneRuidoso(Ref<ForceLookMe> lookMe) {
    // Tested here as well because the freeze comes first: without it, a repeated alarm would
    // freeze the player with no look to follow.
    if (cutsceneHasPlayed) return;
    GameGestor::Instance->LookAndMove(false);
    GameGestor::Instance->LimpiaPistas();
    startMyCutscene(lookMe, kAlarmGazeSeconds);
}

}  // namespace vant

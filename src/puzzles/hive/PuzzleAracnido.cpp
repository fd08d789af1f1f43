/*
 * Pauses the game while the player programs the spiders, and hands the chosen routes to the
 * guards' manager when the panel closes. Enabling the component reads whether a reward has removed
 * the spiders and schedules a reset of the dark boss.
 */
#include "puzzles/hive/PuzzleAracnido.h"

#include "common/preference_keys.h"
#include "enemies/director/GestorIA.h"
#include "enemies/guards/GestorGuardias.h"
#include "flow/game/GameGestor.h"
#include "platform/preferences.h"
#include "platform/ui/canvas.h"
#include "player/camera/CamController.h"
#include "player/interaction/InteractionManagerScript.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr int kNoSpidersReward = 6;
constexpr float kDarkBossResetDelay = 2;

}  // namespace

void PuzzleAracnido::onEnable() {
    // Read only on enabling, so a reward gained later counts from the next time the component is
    // enabled.
    spider = prefs::getInt(prefKeys::dailyReward(kNoSpidersReward));
    callLater("DelayedIa", kDarkBossResetDelay, &PuzzleAracnido::DelayedIa);
}

void PuzzleAracnido::DelayedIa() { GestorIA::Instance->ResetDark(); }

void PuzzleAracnido::ActivaDark() { GestorIA::Instance->ActivaDark(); }

void PuzzleAracnido::AbrirPanel() {
    GameGestor& game = gameManager();
    cvGame->enabled = true;
    showJoystick(false);
    CamController::instance->canLook = true;
    game.PauseGame();
    game.NoMiraNoMueve();
    game.MostrarBotonesInterfaz(false);
}

void PuzzleAracnido::CerraPanel() {
    GameGestor& game = gameManager();
    cvGame->enabled = false;
    showJoystick(true);
    CamController::instance->canLook = true;
    game.ResumeGame();
    game.MenuBotonesAct(true);
    game.MostrarBotonesInterfaz(true);
    // Choices made in the open panel reach the guards only here, both at once. With the spiders
    // removed there is nobody to send.
    if (spider == 0) {
        mGguardia->Spider1(spider1);
        mGguardia->Spider2(spider2);
    }
    interactions().EndCutscene();
    game.LookAndMove(true);
    CamController::instance->canLook = true;
}

}  // namespace vant

/*
 * Gives the puzzles free functions over the level's singletons. Each call looks its singleton up
 * afresh and dereferences it at once, so the managers must have set their instances before a
 * puzzle calls in.
 */
#include "puzzles/shared/game_access.h"

#include "flow/game/GameGestor.h"
#include "flow/game/GestorPistas.h"
#include "flow/sound/SoundManager.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/ui/UIEffects.h"

namespace vant {

GameGestor& gameManager() { return *GameGestor::Instance; }
InteractionManagerScript& interactions() { return *InteractionManagerScript::Instance; }
UIEffects& cinemaBackground() { return *gameManager().mGesPistas->CinemaFondo; }

void showHint(const std::string& key) { gameManager().SacaTexto(key); }
void playSound(const std::string& group) { SoundManager::Instance->SoundSonido(group); }

void showJoystick(bool shown) { gameManager().miJoysti->setActive(shown); }

void holdPlayer() {
    interactions().BeginCutscene();
    showJoystick(false);
}

void releasePlayer() {
    // While he is caught, the cutscene stays open and the joystick stays as it is.
    if (isPlayerCaught()) return;
    interactions().EndCutscene();
    showJoystick(true);
}

bool isPlayerCaught() { return gameManager().deathHoldsControl(); }

}  // namespace vant

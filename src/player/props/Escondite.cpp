/*
 * Hides the player by changing his layer and switching the joystick off together, and letting him
 * out undoes both without asking GestorIA.
 */
#include "player/props/Escondite.h"

#include "common/layers.h"
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"

namespace vant {

void Escondite::EscondePlayer() {
    logInfo("Esconder Player");
    if (!GestorIA::Instance->mePuedoEsconde) return;
    playeRUCO->setLayer(layers::Hidden);
    GameGestor::Instance->miJoysti->setActive(false);
}

void Escondite::LiberaPlayer() {
    playeRUCO->setLayer(layers::Player);
    GameGestor::Instance->miJoysti->setActive(true);
}

}  // namespace vant

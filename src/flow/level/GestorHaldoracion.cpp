/*
 * Passes the base's texts, teleports and cutscenes on to the game manager, and switches the
 * objects that change with them. The envoy's body is hidden when one of his cutscenes starts and
 * brought back by a timer.
 */
#include "flow/level/GestorHaldoracion.h"

#include "common/singleton.h"
#include "flow/game/GameGestor.h"
#include "platform/renderer/mesh_renderer.h"

namespace vant {

namespace {

// These delays are fixed and do not follow the cutscenes, so they need changing whenever a
// cutscene's length does.
constexpr float kOfferSeconds = 35;
constexpr float kBombMakingSeconds = 15;

}  // namespace

void GestorHaldoracion::onWake() { claimInstance(Instance, *this); }

void GestorHaldoracion::SacaTexto(const std::string& cadena) { GameGestor::Instance->SacaTexto(cadena); }

void GestorHaldoracion::TeleportMe(int destino) { GameGestor::Instance->TeleportMe(destino); }

void GestorHaldoracion::CinePortMe() {
    viajeHald->setActive(false);
    noBateri->setActive(true);
}

void GestorHaldoracion::CineHaldMe() { CinePortMe(); }

void GestorHaldoracion::CineVarno() {
    GameGestor::Instance->CineVarno();
    skinNpc->enabled = false;
    callLater("ReactivaNpc", kOfferSeconds, &GestorHaldoracion::ReactivaNpc);
}

void GestorHaldoracion::BombaMaked() {
    skinNpc->enabled = false;
    GameGestor::Instance->BombaMake();
    callLater("ReactivaNpc", kBombMakingSeconds, &GestorHaldoracion::ReactivaNpc);
}

void GestorHaldoracion::ReactivaNpc() { skinNpc->enabled = true; }

}  // namespace vant

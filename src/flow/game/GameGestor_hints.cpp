/*
 * Shows and clears the hint line. Translated and ready-made texts meet in showHint, which writes
 * the line and starts the nine-second timer that ends in LimpiaPistas.
 */
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "player/gun/Disparando.h"
#include "player/ui/UIEffects.h"

namespace vant {

namespace {

constexpr float kHintSeconds = 9;

}  // namespace

void GameGestor::SacaTexto(const std::string& cual) { showHint(translate(cual)); }

void GameGestor::SacaTextoLimpo(const std::string& cual) {
    logInfo("mostrar LIMPIO: {}", cual);
    showHint(cual);
}

void GameGestor::SacaTextoConDelay(const std::string& key, float delay) { start(showHintAfter(key, delay)); }

// The key is taken by value because it is used after the wait, when the caller's string may be
// gone.
Routine GameGestor::showHintAfter(std::string key, float delay) {
    co_await seconds(delay);
    SacaTexto(key);
}

void GameGestor::showHint(const std::string& text) {
    // Without this, a hint shown five seconds after another would be cleared by the older timer
    // after four seconds.
    stopRoutines("quitaTexto");
    writeHint(text);
    start("quitaTexto", quitaTexto());
}

void GameGestor::writeHint(const std::string& text) {
    pistasFondo->enabled = true;
    pistas->text = text;
}

Routine GameGestor::quitaTexto() {
    co_await seconds(kHintSeconds);
    LimpiaPistas();
}

void GameGestor::LimpiaPistas() {
    pistasFondo->enabled = false;
    pistas->text.clear();
    diaEmpezado->text.clear();
    // Skipped during a cutscene so the gun button stays as ComunCine left it.
    if (!enCinematica) ctrlDisparando->CheckButton();
}

void GameGestor::SaltaPista(int /*QueMsg*/) { diaEmpezado->text.clear(); }

void GameGestor::SaltaCinemaIntro(int /*QueMsg*/) {
    StartLive->DoFadeOut();
    diaEmpezado->text.clear();
    logInfo("cinemas=");
}

}  // namespace vant

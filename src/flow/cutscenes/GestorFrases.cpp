/*
 * Forwards each cutscene signal to GameGestor, its overlay or the fog, keeping only the phrase
 * counter itself.
 */
#include "flow/cutscenes/GestorFrases.h"

#include "flow/game/GameGestor.h"
#include "platform/renderer/lighting.h"
#include "player/ui/UIEffects.h"

namespace vant {

// Counts before composing the key: with fraseSumada "A/" and fraseEnd1 at 0, the first call shows
// "A/1".
void GestorFrases::TMLFrase() { SacaFraseString(fraseSumada + std::to_string(++fraseEnd1)); }

void GestorFrases::SacaFraseString(const std::string& texto) { GameGestor::Instance->SacaTexto(texto); }

void GestorFrases::ActivaFog() { fog().enabled = true; }

void GestorFrases::FinCine() { GameGestor::Instance->TerminaCines(); }

void GestorFrases::FadeIn() { GameGestor::Instance->StartLive->DoFadeIn(); }

void GestorFrases::FadeOut() { GameGestor::Instance->StartLive->DoFadeOut(); }

}  // namespace vant

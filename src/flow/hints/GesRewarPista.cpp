/*
 * Holds the player still for 9.5 seconds while a hint shows, and keeps the list and notice for
 * hidden objects. VideoCompleto starts the routine that does the holding.
 */
#include "flow/hints/GesRewarPista.h"

#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "player/interaction/InteractionManagerScript.h"

namespace vant {

namespace {

constexpr float kHintSeconds = 9.5f;

}  // namespace

void GesRewarPista::QuitaEste(Ref<Object> quitaObjeto) { std::erase(objetosCaldera, quitaObjeto); }

void GesRewarPista::CheckSiQuedan() { CambioTexto(noQuedanOcultos); }

void GesRewarPista::CambioTexto(bool tenemos) { AvisoTextVideo->text = translate(tenemos ? "SiVideo" : "noItem"); }

void GesRewarPista::VideoCompleto() { start(MuestraConCam()); }

Routine GesRewarPista::MuestraConCam() {
    const Ref<GameGestor> game = GameGestor::Instance;
    game->miJoysti->setActive(false);
    InteractionManagerScript::Instance->BeginCutscene();
    co_await seconds(kHintSeconds);
    InteractionManagerScript::Instance->EndCutscene();
    // The second half of the routine undoes the first, so stopping it during the wait would leave
    // the joystick off and the cutscene open.
    game->miJoysti->setActive(true);
    game->pistas->text.clear();
    game->pistasFondo->enabled = false;
}

}  // namespace vant

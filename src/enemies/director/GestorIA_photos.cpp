/*
 * Tracks which special place the lord is busy at and credits photographs of him there.
 * CheckSpecial arms one event when a waypoint is reached, FotoLord tests distance and line of
 * sight, and CheckEventoPrevio marks the armed event as photographed. Both halves go through
 * kLordEvents, which ties each event number to its two flags and texts. Once all four places are
 * photographed, the panel's requirement changes.
 */
#include <array>

#include "enemies/bosses/JumpSecre.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "enemies/shared/sight.h"
#include "flow/game/GameGestor.h"
#include "flow/sound/SoundManager.h"
#include "platform/animation/animator.h"
#include "player/camera/CamController.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {

namespace {

constexpr float kMaxPhotoDistance = 6;
// Longer than the 6 allowed on the flat, which leaves room for height: seen from one point, 6
// across and 8 up make a ray of exactly 10.
constexpr float kPhotoRayLength = 10;

/// One of the places where the lord has to be photographed.
struct LordEvent {
    int number;
    // Pointers to members let one loop or search serve all four places; this->* picks the flag of
    // the manager at hand.
    bool GestorIA::*armed;
    bool GestorIA::*photographed;
    const char* arrivalLog;
    const char* photoLog;
    const char* hint;
};

constexpr std::array<LordEvent, 4> kLordEvents{{
    {GestorIA::kBoxesEvent, &GestorIA::evCajas, &GestorIA::evOkCajas, "Evento Lord Cajas", "Pillado 4", "photo1ok"},
    {GestorIA::kCyborgEvent, &GestorIA::evCyborg, &GestorIA::evOkCyborg, "Evento Lord Cyborg", "Pillado 3", "photo2ok"},
    {GestorIA::kPanelEvent, &GestorIA::evPanel, &GestorIA::evOkPanel, "Evento Lord Panel", "Pillado 2", "photo3ok"},
    {GestorIA::kTeleportEvent, &GestorIA::evTeleport, &GestorIA::evOkTeleport, "Evento Lord Teleport", "Pillado 1",
     "photo4ok"},
}};

}  // namespace

void GestorIA::FalseEventos() {
    for (const LordEvent& event : kLordEvents) this->*event.armed = false;
}

void GestorIA::CheckSpecial(int evento) {
    // Cleared before anything else, so at most one event is armed, and none if the lord is chasing
    // or has seen the player. That early return holds back the kiss too.
    FalseEventos();
    if (Lord && (Lord->currentState == Lord->StChase || Lord->playerDetected)) return;

    const auto event = std::ranges::find(kLordEvents, evento, &LordEvent::number);
    // Number 2 finds the cyborg entry and arms evCyborg. The kiss, 7, is not in the table and
    // falls to the branch below. Without a lord, numbers 1 to 4 do nothing.
    if (event != kLordEvents.end() && Lord) {
        logInfo(event->arrivalLog);
        this->*event->armed = true;
        Lord->detenido = true;
    } else if (evento == kKissEvent) {
        logInfo("Dale Beso");
        mTriger->setTrigger("besando");
        Secre->object().get<JumpSecre>()->DandoBeso();
    }
}

void GestorIA::FotoLord() {
    logInfo("Si el lord no esta en pantalla falla");
    const CamController& camera = *CamController::instance;
    const Vec3 face = Lord->eyes->position();
    if (horizontalDistance(camera.object().position(), face) > kMaxPhotoDistance) {
        logInfo("Acercate cobarde");
    } else if (firstInSight(*camera.eyesPosition, face, kPhotoRayLength, myLayerMask)) {
        logInfo("Fotografia del cobarde");
        CheckEventoPrevio();
    } else {
        logInfo("No hay nada cobarde");
        GameGestor::Instance->SacaTexto("photocloser");
    }
}

void GestorIA::CheckEventoPrevio() {
    const auto armed = std::ranges::find_if(kLordEvents, [&](const LordEvent& event) { return this->*event.armed; });
    if (armed != kLordEvents.end()) {
        // The armed flag stays set, so another photograph at the same place succeeds again but
        // adds no progress.
        this->*armed->photographed = true;
        logInfo(armed->photoLog);
        GameGestor::Instance->SacaTexto(armed->hint);
        SoundManager::Instance->SoundSonido("PuzzleOK");
    } else {
        logInfo("Espera que haga algo");
        GameGestor::Instance->SacaTexto("photoNoOk");
    }

    // Three places out of four still end here.
    if (!(evOkCajas && evOkCyborg && evOkPanel && evOkTeleport)) return;
    logInfo("Dale Beso");
    mPanel->ChangeRequired();
    SoundManager::Instance->SoundSonido("PuzzleOK");
    GameGestor::Instance->SacaTexto("photoAllOk");
}

}  // namespace vant

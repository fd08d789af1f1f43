/*
 * Checks the player's choice of destination and starts the matching cutscene or the good ending.
 * Destino stores the choice in posActual, and DestinoOk later reads it to pick the spot to
 * teleport to.
 */
#include "puzzles/machines/ControlTelePort.h"

#include "flow/game/GameGestor.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/picture.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr char kNoCardHint[] = "nnedthisCard";

}  // namespace

void ControlTelePort::onFirstFrame() {
    if (posActual == kOffice) vantor->color = colors::grey;
    if (posActual == kBase) haldX->color = colors::grey;
    tenHaldx = false;
}

void ControlTelePort::Destino(int cual) {
    if (cual == kFreedom) {
        // The way out is no trip, so it skips the checks for the base card and the present place.
        leaveForGood();
    } else if (cual == kBase && !tenHaldx) {
        showHint(kNoCardHint);
    } else if (cual == posActual) {
        showHint("destinoNO");
    } else {
        // Set before the cutscene starts, since DestinoOk depends on it.
        posActual = cual;
        if (cual == kBase) gameManager().CinePort();
        if (cual == kOffice) gameManager().CineHald();
        object().setActive(false);
    }
}

void ControlTelePort::leaveForGood() {
    if (!tenVarno) {
        showHint(kNoCardHint);
    } else if (!gameManager().detonado) {
        showHint("firstBomb");
    } else {
        GameGestor::Instance->GameOverBueno();
    }
}

void ControlTelePort::DestinoOk() {
    // Ignores repeated calls, so that one trip moves the player once.
    if (viajando) return;
    viajando = true;
    if (posActual == kOffice) gameManager().TeleporMe(destVanto);
    if (posActual == kBase) gameManager().TeleporMe(destHaldx);
}

void ControlTelePort::Cambiando() { tuberia->setMaterial(apgado); }

void ControlTelePort::EditorControl() {
    // Meets both conditions of leaveForGood, the card and the detonated bomb, so the ending
    // follows at once.
    posActual = kFreedom;
    tenVarno = true;
    gameManager().detonado = true;
    Destino(kFreedom);
}

}  // namespace vant

/*
 * Switches the player's spiral on and off through ControlPlayer, using two flags to ignore a
 * repeated order.
 */
#include "player/camera/Hypnosis.h"

#include "player/core/TarnCore.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

void Hypnosis::onFirstFrame() { ctrlPlayer = TarnCore::Instance->player->get<ControlPlayer>(); }

void Hypnosis::Hynosis() {
    if (afectando) return;
    ctrlPlayer->SacaEspiral(true);
    quitando = false;
    afectando = true;
}

void Hypnosis::NoHypno() {
    // Both flags start false, so a first call here still goes through.
    if (quitando) return;
    afectando = false;
    ctrlPlayer->SacaEspiral(false);
    quitando = true;
}

}  // namespace vant

/*
 * Sets a fixed scale on pickup and on drop, so repeated calls don't compound, and records the
 * state in conHunter.
 */
#include "player/props/CambiaEscala.h"

#include "flow/game/GameGestor.h"

namespace vant {

void CambiaEscala::Cogido() {
    logInfo("Tenemos el hnter");
    object().setLocalScale(Vec3(sizePickup));
    GameGestor::Instance->conHunter = true;
}

void CambiaEscala::Tirado() {
    object().setLocalScale(Vec3(sizeDrop));
    GameGestor::Instance->conHunter = false;
}

}  // namespace vant

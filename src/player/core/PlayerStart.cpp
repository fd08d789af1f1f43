/*
 * Moves its object to posInicial on the first frame, overriding where it stood before.
 */
#include "player/core/PlayerStart.h"

namespace vant {

void PlayerStart::CambiaPosicion(Vec3 punto) { object().setPosition(punto); }

void PlayerStart::onFirstFrame() { CambiaPosicion(posInicial); }

}  // namespace vant

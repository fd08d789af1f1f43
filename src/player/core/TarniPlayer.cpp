/*
 * Claims the shared Instance on waking, and shows or hides the player by changing his object's
 * layer.
 */
#include "player/core/TarniPlayer.h"

#include "common/layers.h"
#include "common/singleton.h"

namespace vant {

void TarniPlayer::onWake() { claimInstance(Instance, *this); }

void TarniPlayer::Visible(bool estado) {
    if (!estado) logInfo("invisible");
    object().setLayer(estado ? layers::Player : layers::Hidden);
}

}  // namespace vant

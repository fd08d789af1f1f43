/*
 * Counts removed screws. The fourth swaps the fixed grille for the falling clip and raises opened;
 * later calls are ignored, so it opens once.
 */
#include "puzzles/props/GestorRejilla.h"

#include "platform/animation/clip_player.h"
#include "platform/audio.h"
#include "platform/physics/collider.h"

namespace vant {

void GestorRejilla::onWake() { imSour = object().get<AudioSource>(); }

void GestorRejilla::CogeTrozo() {
    if (tornillos >= kScrews) return;
    if (++tornillos < kScrews) return;
    reja2->setActive(false);
    imAnim->play();
    object().get<BoxCollider>()->enabled = false;
    imSour->play();
    opened();
}

}  // namespace vant

/*
 * Moves a drawer between salida, which is where it stands on waking, and finala. AbreCajon chooses
 * the direction from abierto, and SacaCajon moves it frame by frame; moviendo turns away a second
 * move until the first has ended.
 */
#include "player/doors/TranslateCajon.h"

#include "platform/localization.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {

void TranslateCajon::onWake() {
    abierto = false;
    salida = object().localPosition();
    myAudio = object().getOrAdd<AudioSource>();
}

void TranslateCajon::AbreCajon() {
    myAudio->playOnce(abierto ? cierCajon : abreCajon);
    start(abierto ? SacaCajon(finala, salida, tiempo) : SacaCajon(salida, finala, tiempo));
}

Routine TranslateCajon::SacaCajon(Vec3 source, Vec3 target, float duration) {
    if (moviendo) co_return;
    moviendo = true;
    for (float elapsed = 0; elapsed < duration; elapsed += frameTime()) {
        object().setLocalPosition(moveTowards(source, target, elapsed / duration));
        co_await nextFrame();
    }
    object().setLocalPosition(target);
    // Flipped before the prompt is chosen, so a drawer that has just opened offers CLOSEIT.
    abierto = !abierto;
    object().get<TarnInteraccionActivar>()->interactionString = translate(abierto ? "CLOSEIT" : "OPENIT");
    moviendo = false;
}

}  // namespace vant

/*
 * Slides a drawer between its starting position and an offset one in 0.6 s. AbreCajon picks the
 * target from abierto and starts Abrete, which keeps ocupado set until the move is over, so a use
 * in between is ignored.
 */
#include "player/doors/TomaCajon.h"

#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "player/interaction/BaseInteraccion.h"

namespace vant {
namespace {

constexpr float kSlideSeconds = 0.6f;

}  // namespace

void TomaCajon::onWake() {
    Gotoposition = object().localPosition() + Vec3(destinoX, 0, destinoY);
    miAudio = object().get<AudioSource>();
    miBox = object().get<BoxCollider>();
}

void TomaCajon::onFirstFrame() { backPosition = object().localPosition(); }

void TomaCajon::AbreCajon() {
    if (!ocupado) start(Abrete(abierto ? backPosition : Gotoposition));
}

Routine TomaCajon::Abrete(Vec3 target) {
    // abierto still tells the state before the move: a drawer that is open now is about to close,
    // so it next offers abrir.
    object().get<BaseInteraccion>()->interactionString = translate(abierto ? abrir : cerrar);
    miAudio->play();
    ocupado = true;
    currentPos = object().localPosition();
    for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += frameTime()) {
        miBox->enabled = false;
        object().setLocalPosition(lerp(currentPos, target, elapsed / kSlideSeconds));
        co_await nextFrame();
    }
    // The loop stops before the factor is sure to have reached 1, so the end position is set
    // exactly.
    object().setLocalPosition(target);
    co_await nextFrame();
    miBox->enabled = true;
    ocupado = false;
    abierto = !abierto;
}

}  // namespace vant

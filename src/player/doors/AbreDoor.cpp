/*
 * Swings a door open, holds it for four seconds and swings it back, all in one routine. The
 * ocupado flag stays set from the first swing until Backto ends, so calls in between are ignored.
 */
#include "player/doors/AbreDoor.h"

#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "player/interaction/BaseInteraccion.h"

namespace vant {
namespace {

constexpr float kSwingSeconds = 0.6f;
constexpr float kOpenSeconds = 4;

}  // namespace

// The swing is added to the angle the door has on waking: 90 with the default 45 gives 135.
void AbreDoor::onWake() { Gotoposition = euler(object().localAngles() + Vec3(0, rotaY, 0)); }

void AbreDoor::onFirstFrame() { backPosition = object().localRotation(); }

void AbreDoor::AbreCajon() {
    if (!ocupado) start(AbreteAUTO(Gotoposition));
}

Routine AbreDoor::AbreteAUTO(Quat target) {
    co_await swingTo(target, abrir, abreCajon);
    co_await seconds(kOpenSeconds);
    co_await Backto(backPosition);
}

Routine AbreDoor::Backto(Quat target) {
    co_await swingTo(target, cerrar, cierraCajon);
    miBox->enabled = true;
    ocupado = false;
}

Routine AbreDoor::swingTo(Quat target, std::string promptKey, std::string sound) {
    miString->interactionString = translate(promptKey);
    audio::play(sound);
    ocupado = true;
    const Quat from = object().localRotation();
    for (float elapsed = 0; elapsed < kSwingSeconds; elapsed += frameTime()) {
        // The collider stays off through the open wait too, until Backto enables it.
        miBox->enabled = false;
        object().setLocalRotation(slerp(from, target, elapsed / kSwingSeconds));
        co_await nextFrame();
    }
    // The loop ends before drawing the full turn, so the door is set exactly on its target here.
    object().setLocalRotation(target);
    co_await nextFrame();
}

}  // namespace vant

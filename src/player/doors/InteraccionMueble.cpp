/*
 * Opens or closes the cabinet, whichever it isn't already, and plays the matching sound.
 */
#include "player/doors/InteraccionMueble.h"

#include "player/doors/MuebleActivar.h"

namespace vant {

void InteraccionMueble::onWake() {
    TarnInteraccionActivar::onWake();
    // A cabinet that was not assigned is taken to be two levels up.
    if (!cabinet) cabinet = object().parent()->parent();
}

void InteraccionMueble::actuateDoors() {
    MuebleActivar& doors = *cabinet->get<MuebleActivar>();
    // Read before the doors are told to move, so that the sound matches the action.
    const bool closing = doors.isCabinetOpen();
    closing ? doors.closeCabinet() : doors.openCabinet();
    AudioSource& source = *object().get<AudioSource>();
    source.clip = closing ? cabinetClose : abrirArmario;
    source.play();
}

}  // namespace vant

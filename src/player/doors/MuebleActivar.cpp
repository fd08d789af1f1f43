/*
 * Opens and closes a cabinet through animator triggers, and puts the next prompt on both handles
 * as soon as a move starts. cabinetOpen is not touched here; it changes when setCabinetOpen or
 * setCabinetClosed is called.
 */
#include "player/doors/MuebleActivar.h"

#include "platform/animation.h"
#include "platform/localization.h"
#include "player/interaction/BaseInteraccion.h"

namespace vant {

void MuebleActivar::onWake() {
    puertaIzquirda = object().findChild("LeftDoor/manivelaIzda");
    puertaDerecha = object().findChild("RightDoor/manivelaDcha");
    miAnim = object().get<Animator>();
}

void MuebleActivar::openCabinet() { swing(cerrar, "OpenCabinet", "CloseCabinet"); }

void MuebleActivar::closeCabinet() { swing(abrir, "CloseCabinet", "OpenCabinet"); }

void MuebleActivar::swing(const std::string& nextPromptKey, const char* trigger, const char* oppositeTrigger) {
    for (const Ref<Object>& handle : {puertaIzquirda, puertaDerecha}) {
        handle->get<BaseInteraccion>()->interactionString = translate(nextPromptKey);
    }
    miAnim->setTrigger(trigger);
    // A trigger still pending from the previous move could otherwise fire afterwards and undo this
    // one.
    miAnim->resetTrigger(oppositeTrigger);
    miAnim->setBool("ForceOpenCabinet", false);
}

}  // namespace vant

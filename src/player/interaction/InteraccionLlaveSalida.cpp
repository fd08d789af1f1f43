/*
 * Answers a try at the lock: when usable it only logs, otherwise the prompt becomes the translated
 * Nousable text.
 */
#include "player/interaction/InteraccionLlaveSalida.h"

#include "platform/localization.h"

namespace vant {

void InteraccionLlaveSalida::actuateDoors() {
    if (usable) {
        logInfo("Tenemos la llave");
    } else {
        object().get<TarnInteraccionActivar>()->interactionString = translate(Nousable);
    }
}

}  // namespace vant

/*
 * Switches the given object on and keeps it in activado, where delayApaga finds it 4 s later.
 */
#include "enemies/extras/GestorSustos.h"

namespace vant {

namespace {

constexpr float kScareSeconds = 4;

}  // namespace

void GestorSustos::Activa(Ref<Object> objeto) {
    activado = objeto;
    activado->setActive(true);
    callLater("delayApaga", kScareSeconds, &GestorSustos::delayApaga);
}

void GestorSustos::delayApaga() { activado->setActive(false); }

}  // namespace vant

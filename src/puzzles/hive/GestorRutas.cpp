/*
 * Records which route each spider gets and shows only the drawing of the latest choice.
 */
#include "puzzles/hive/GestorRutas.h"

#include "puzzles/hive/PuzzleAracnido.h"

namespace vant {

void GestorRutas::PatrolActivado(int arac) {
    patrlActivo = arac;
    Patrullas(0);
}

void GestorRutas::Patrullas(int boton) {
    DesactivaRutas();
    (patrlActivo == 0 ? mPuzzArac->spider1 : mPuzzArac->spider2) = boton;
    // Route 2 of the second spider is 1 * 3 + 2 = 5, the last of six drawings.
    rutas.at(patrlActivo * kRoutesPerSpider + boton)->setActive(true);
}

void GestorRutas::DesactivaRutas() {
    for (const Ref<Object>& drawing : rutas) drawing->setActive(false);
}

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

class PuzzleAracnido;

/// The spider and route buttons of the spider panel, and the map that draws the choice.
class GestorRutas : public Component {
public:
    static constexpr int kRoutesPerSpider = 3;

    Refs<Object> rutas;   ///< The drawings: the first spider's, then the second's.
    int patrlActivo = 0;  ///< The spider being programmed, 0 or 1.
    Ref<PuzzleAracnido> mPuzzArac;

    /// Chooses a spider.
    void PatrolActivado(int arac);
    /// Chooses its route.
    void Patrullas(int boton);
    /// Hides every drawing.
    void DesactivaRutas();
};

}  // namespace vant

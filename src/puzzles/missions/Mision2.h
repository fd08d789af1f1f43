#pragma once

#include "platform/scene.h"

namespace vant {

class BoxCollider;

/// Follows the two clocks of the lord mission, and decides what the office computer does.
class Mision2 : public Component {
public:
    bool maneta1 = false, maneta2 = false;  ///< Clock 1, clock 2 is set.
    Ref<Object> PassCordenada;
    Ref<BoxCollider> tecladoPass;
    Ref<Object> textInfo;

    void ManetasInPos1();
    void ManetasInPos2();
    /// Shows the pass with the coordinates.
    void CompletadoDalePas();
    /// The player has used the office computer.
    void PCUsado();

private:
    void clockWasSet(bool thisClock, bool otherClock);
};

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

class Mision2;

/// A wall clock whose two hands the player turns until each has pointed at its target.
class ClockWall : public Component {
public:
    bool manetaCorta = false;
    bool manetaCortaInPos = false, manetaLargaInPos = false;  ///< Hand 1, hand 2 has been at its target.
    int ClockType = 0;                                        ///< 0 is the first clock, anything else the second.
    Ref<Mision2> mMision2;
    Ref<Object> maneta1, maneta2;
    float okManeta1 = 45, okManeta2 = -45;
    Ref<Object> maneta;       ///< The hand last turned.
    Vec3 currentEulerAngles;  ///< Shared by both hands.
    float maneGrado = 13;

    /// Turns hand 1 or 2 by one step.
    void RotaMe(int manetaNumber);
    /// Measures the hand's signed angle into `maneGrado`, in whole degrees.
    void Redondea(const Object& manija);
};

}  // namespace vant

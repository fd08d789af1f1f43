#pragma once

#include "platform/scene.h"

namespace vant {

/// Resizes the hunter weapon for the hand, and tells the game manager whether it is held.
class CambiaEscala : public Component {
public:
    float sizePickup = 1;
    float sizeDrop = 1;

    /// It has been picked up.
    void Cogido();
    /// It has been dropped.
    void Tirado();
};

}  // namespace vant

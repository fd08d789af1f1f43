#pragma once

#include "platform/scene.h"

namespace vant {

/// The point where the player begins each day.
class PlayerStart : public Component {
public:
    Vec3 posInicial;

    /// Changes the position that the start point takes at its first frame.
    void CambiaposInicial(Vec3 punto) { posInicial = punto; }
    /// Moves the start point at once.
    void CambiaPosicion(Vec3 punto);

private:
    void onFirstFrame() override;
};

}  // namespace vant

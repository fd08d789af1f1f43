#pragma once

#include "platform/scene.h"

namespace vant {

/// Marks the player's object, so that the rest of the game can find him.
class TarniPlayer : public Component {
public:
    static inline Ref<TarniPlayer> Instance;

    Ref<Object> piesPlayer;  ///< His feet: the place where he stands, for chases and paths.
    bool sentado = false;    ///< He is crouching.

    /// Moves him to the layer that enemies see, or to the one that rays pass through.
    void Visible(bool estado);

private:
    void onWake() override;
};

}  // namespace vant

#pragma once

#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {

/// A symbol on a wall that wants something from the player.
class InteractSymbol : public TarnInteraccionActivar {
public:
    int Cuantos = 0;

    /// Logs that it needs things.
    void NecesitoCosas() { logInfo("necesito cosas"); }
};

}  // namespace vant

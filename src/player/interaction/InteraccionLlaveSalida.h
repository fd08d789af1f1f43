#pragma once

#include "platform/audio.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {

/// The lock of the way out.
class InteraccionLlaveSalida : public TarnInteraccionActivar {
public:
    AudioClip abrirArmario;
    Ref<Object> manivela;
    bool usable = false;
    std::string Nousable;  ///< The key of the prompt that it shows when it cannot be used.

    void actuateDoors();
};

}  // namespace vant

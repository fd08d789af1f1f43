#pragma once

#include "platform/audio.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {

/// A handle of a two-door cabinet.
class InteraccionMueble : public TarnInteraccionActivar {
public:
    AudioClip abrirArmario;  ///< The sound of opening.
    AudioClip cabinetClose;
    Ref<Object> cabinet;

    void actuateDoors();

private:
    void onWake() override;
};

}  // namespace vant

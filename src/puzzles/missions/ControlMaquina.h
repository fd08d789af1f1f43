#pragma once

#include "platform/scene.h"

namespace vant {

class BoxCollider;

/// The machine that the player shoots in the lord mission.
class ControlMaquina : public Component {
public:
    Ref<Object> halo;
    Refs<Object> Humo;  ///< Smoke.
    Ref<BoxCollider> TextRoto;
    std::string seRompio;  ///< The key of its prompt once broken.
    Event<> broken;

    /// Breaks it.
    void ReventarMaquina();
};

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

/// Keeps the stored extra-light option at 0 or 1.
class QuitaLightBeam : public Component {
public:
    /// The levels have no light beams left to switch, so this has no effect.
    void QuitaBeam(bool /*activo*/) {}

private:
    void onWake() override;
};

}  // namespace vant

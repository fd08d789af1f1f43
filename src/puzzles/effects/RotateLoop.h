#pragma once

#include "platform/scene.h"

namespace vant {

/// Spins the texture of its material, as the hypnosis spirals do.
class RotateLoop : public Component {
public:
    int rotateSpeed = 30;  ///< Degrees a second.

private:
    void onFrame() override;
};

}  // namespace vant

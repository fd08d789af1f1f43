#pragma once

#include "platform/scene.h"

namespace vant {

/// A plain mouse look for a test camera.
class MouseComponent : public Component {
public:
    float mouseSensitivity = 100;
    Ref<Object> playerBody;
    float xRotation = 0;

private:
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace vant

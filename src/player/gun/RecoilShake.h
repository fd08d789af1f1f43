#pragma once

#include "platform/scene.h"

namespace vant {

/// The kick that a shot gives to the camera that it is on.
class RecoilShake : public Component {
public:
    float strength = 0.03f;  ///< Metres.
    float duration = 0.18f;

    void shake();

private:
    Routine jolt();
};

}  // namespace vant

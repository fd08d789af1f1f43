#pragma once

#include "platform/scene.h"

namespace vant {

/// A tray or cart that carries along whatever lands on it.
class CogeItems : public Component {
public:
    Ref<Object> miTransform;

    void onCollisionEnter(const Collision& collision) override;

private:
    void onWake() override { miTransform = object(); }
};

}  // namespace vant

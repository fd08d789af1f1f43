#pragma once

#include "platform/ui/label.h"

namespace vant {

class FlatRenderer;

/// A label that stands in the world with no canvas, read by somebody who looks along its object's forward axis. Its
/// sizes are metres.
class Text3D : public Label {
public:
    Text3D() { style.size = 0.1f; }

    /// The rectangle around its object that it wraps and aligns in. When zero, it aligns on the object's position.
    Vec2 box{0};
    /// Takes the light of its place, like print.
    bool lit = false;

private:
    void onWake() override;
    void onLateFrame() override;

    Ref<FlatRenderer> renderer_;
};

}  // namespace vant

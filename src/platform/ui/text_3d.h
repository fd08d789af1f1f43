#pragma once

#include "platform/ui/label.h"

namespace vant {

/// A label that stands in the world with no canvas, read by somebody who looks along its object's forward axis. Its
/// sizes are metres, and it glows rather than being lit.
class Text3D : public Label {
public:
    Text3D() { style.size = 0.1f; }

    /// The rectangle around its object that it wraps and aligns in. When zero, it aligns on the object's position.
    Vec2 box{0};

private:
    void onWake() override;
};

}  // namespace vant

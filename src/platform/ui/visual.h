#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

namespace vant {

namespace ui {
class Painter;
}

/// Something that is drawn in its object's rectangle while it is enabled.
class Visual : public PlatformComponent {
public:
    /// Channels above 1 count as 1.
    Color color;

    virtual void paint(ui::Painter& painter, const Rect& bounds) = 0;
};

}  // namespace vant

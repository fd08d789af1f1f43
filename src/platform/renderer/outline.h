#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

namespace vant {

/// A coloured rim around the meshes of its object and of the objects below it.
class Outline : public PlatformComponent {
public:
    enum class Mode {
        Always,
        WhereVisible,
        WhereHidden,  ///< Only where something stands in front of it.
    };

    Mode mode = Mode::Always;
    /// In pixels of a view that is 1080 tall. At 0 nothing is drawn.
    float width = 2;
    Color color;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace vant

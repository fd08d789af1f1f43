#pragma once

#include <optional>

#include "platform/color.h"
#include "platform/scene/component.h"

namespace vant {

/// Light that can move and change, added to the baked light of every lit surface. It casts no shadows, and it costs
/// time for each pixel of each thing that it reaches, so bake whatever is steady.
class Light : public PlatformComponent {
public:
    enum class Kind {
        Point,
        Spot,         ///< Shines along its object's forward direction.
        Directional,  ///< Likewise, from infinitely far away.
    };

    Kind kind = Kind::Point;
    Color color;
    /// At 1, it alone shows a surface next to it in the surface's own colour.
    float intensity = 1;
    /// Metres at which it has faded to nothing.
    float range = 8;
    /// The whole opening of a spot's cone.
    float spotAngle = 50;
    LayerMask layers = LayerMask::all();
    /// When set, it lights only things that reach into this box of the world, which keeps it inside its room.
    std::optional<Bounds> confinedTo;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace vant

#pragma once

#include <array>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

/// Tells cameras where walls, floors and shut doors are, so that they skip whatever lies wholly behind them.
class Occluder : public PlatformComponent {
public:
    /// The corners, in order, of something flat and convex that cannot be seen through from either side.
    using Panel = std::array<Vec3, 4>;

    /// In the space of its object. A few large ones serve best: the middle plane of each stretch of wall.
    std::vector<Panel> panels;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace vant

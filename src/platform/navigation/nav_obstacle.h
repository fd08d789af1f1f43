#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

/// An upright box, sized in its object's own space, that agents keep away from while it is enabled.
class NavObstacle : public PlatformComponent {
public:
    Vec3 size;
    Vec3 center;
    /// It cuts a hole in the mesh, so that paths go round it or end at it. The hole appears at once, and follows a
    /// moving obstacle when that has come to rest. Without carving, agents only try to step aside.
    bool carving = true;

    explicit NavObstacle(Vec3 boxSize = Vec3(1), Vec3 boxCenter = {}) : size(boxSize), center(boxCenter) {}

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace vant

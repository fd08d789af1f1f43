/*
 * Describes a box turned about the vertical axis, with queries that work along its own flat axes.
 */
#pragma once

#include "platform/math.h"

namespace vant {

/// An upright box, as the ground sees it.
struct Footprint {
    Vec3 center;
    Vec3 halfSize;
    Vec3 right = kRight;

    static Footprint of(Vec3 center, Vec3 size, float yaw) {
        return {center, glm::abs(size) / 2.0f, euler(0, yaw, 0) * kRight};
    }

    Vec3 ahead() const { return cross(right, kUp); }
    /// Measured flat; 0 inside.
    float distanceTo(Vec3 point) const {
        // With half sizes 1 and 2, a point at (4, 6) along the box's axes is (3, 4) outside it, so
        // 5 away.
        const Vec3 offset = point - center;
        const Vec2 local(dot(offset, right), dot(offset, ahead()));
        return length(glm::max(glm::abs(local) - Vec2(halfSize.x, halfSize.z), 0.0f));
    }
    Bounds bounds() const {
        const Vec3 half = glm::abs(right) * halfSize.x + kUp * halfSize.y + glm::abs(ahead()) * halfSize.z;
        return {center - half, center + half};
    }

    bool operator==(const Footprint&) const = default;
};

}  // namespace vant

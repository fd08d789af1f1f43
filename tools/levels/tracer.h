#pragma once

#include <embree3/rtcore.h>

#include <optional>
#include <vector>

#include "platform/math.h"

namespace vant::levels {

/// Casts rays at a fixed set of triangles, from any number of threads.
class Tracer {
public:
    struct Hit {
        uint32_t triangle;
        /// The weights of its second and third corners.
        Vec2 weights;
        float distance;
        bool isFromBehind;
    };

    /// Three corners for each triangle, clockwise from its front.
    explicit Tracer(const std::vector<Vec3>& corners);
    ~Tracer();
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;

    std::optional<Hit> cast(const Ray& ray) const;
    bool isBlocked(const Ray& ray, float distance) const;

private:
    RTCDevice device_;
    RTCScene scene_;
};

}  // namespace vant::levels

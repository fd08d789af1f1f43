#pragma once

#include <vector>

#include "platform/math.h"

namespace vant {

/// A smooth line through points, measured by distance so that it can be followed at an even speed.
class Spline {
public:
    Spline() = default;
    explicit Spline(const std::vector<Vec3>& points);

    float length() const { return distances_.empty() ? 0 : distances_.back(); }
    /// The point after that share of the length, which is clamped to 0..1. The origin for a line without points.
    Vec3 at(float share) const;
    /// Zero for a line without length.
    Vec3 directionAt(float share) const;

private:
    std::vector<Vec3> samples_;
    std::vector<float> distances_;
};

}  // namespace vant

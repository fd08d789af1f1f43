#pragma once

namespace vant {

/// Tells an editing tool to show a pair of numbers as one slider between two limits.
struct MinMaxSliderAttribute {
    float min;
    float max;

    constexpr MinMaxSliderAttribute(float lowest, float highest) : min(lowest), max(highest) {}
};

}  // namespace vant

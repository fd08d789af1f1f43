/*
 * A colour of four floats with arithmetic that works channel by channel, alpha included. Nothing
 * but lerp's factor is clamped here, so sums may leave 0..1 and differences may fall below 0.
 */
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace vant {

/// A colour as it shows on the screen, each channel within 0..1. Light that glows may go above 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb, float alpha = 1) {
        // Each shift moves one byte to the bottom and the mask cuts off the rest: 0xFF8000 gives
        // 1, 128 / 255 (about 0.5) and 0.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec3 rgb() const { return {r, g, b}; }
    constexpr Vec4 rgba() const { return {r, g, b, a}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    /// Scales all four channels.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

// A factor outside 0..1 gives the nearer end, not a colour beyond it.
constexpr Color lerp(Color from, Color to, float factor) { return lerpUnclamped(from, to, clamp01(factor)); }

namespace colors {
constexpr Color white{1, 1, 1};
// Alpha is left at its default of 1, so black is opaque, unlike clear.
constexpr Color black{0, 0, 0};
constexpr Color clear{0, 0, 0, 0};
constexpr Color grey{0.5f, 0.5f, 0.5f};
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Color yellow{1, 1, 0};
constexpr Color cyan{0, 1, 1};
constexpr Color magenta{1, 0, 1};
}  // namespace colors

}  // namespace vant

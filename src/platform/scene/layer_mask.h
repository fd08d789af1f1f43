/*
 * Holds a set of layers as one bit each in a 32-bit number, so that joining, intersecting and
 * inverting sets are single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vant {

/// A set of the 32 layers that objects can be on.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr int kLayerCount = 32;

    static constexpr LayerMask all() { return {~0u}; }
    static constexpr LayerMask of(std::initializer_list<int> layers) {
        LayerMask mask;
        // Layers must be 0 to 31, as a wider shift is undefined. Layers 0 and 3 give 1 | 8 = 9,
        // and has(3) then reads 9 >> 3 & 1 = 1.
        for (int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }
    static constexpr LayerMask allBut(std::initializer_list<int> layers) { return ~of(layers); }

    constexpr bool has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace vant

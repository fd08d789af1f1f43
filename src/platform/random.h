#pragma once

#include <cstdint>

#include "platform/math.h"

namespace vant {

/// A sequence of random numbers that a seed repeats exactly, on any machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state_(seed) {}

    uint32_t next();
    /// Within [0, 1).
    float unit() { return float(next() >> 8) / float(1 << 24); }
    float between(float low, float high) { return low + (high - low) * unit(); }
    /// From `low` up to but without `end`; `low` when that range is empty.
    int integer(int low, int end);
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 direction();

private:
    uint64_t state_;
};

/// The world's one source of chance. What only decorates (sparks, a sound's pitch) keeps a Random of its own, so that
/// a run is the same whether or not it is drawn and heard.
Random& chance();

/// Smooth noise within 0..1.
float smoothNoise(float x, float y);

}  // namespace vant

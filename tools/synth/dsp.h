#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "recipe.h"

namespace synth {

using Samples = std::vector<float>;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

inline size_t sampleCount(float seconds) { return size_t(std::lround(seconds * kSampleRate)); }

/// Repeatable chance.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}

    /// Within -1..1.
    float roll() { return float(engine_()) * (2.0f / float(std::minstd_rand::max())) - 1; }

private:
    std::minstd_rand engine_;
};

/// A state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    void tune(float frequency, float resonance) {
        slope_ = std::tan(kTurn / 2 * std::min(frequency / kSampleRate, 0.47f));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }
    float low(float input) { return step(input), low_; }
    /// Passes the centre frequency at its own level.
    float band(float input) { return step(input), band_ * damping_; }
    float high(float input) { return step(input), input - damping_ * band_ - low_; }

private:
    void step(float input) {
        band_ = scale_ * (bandState_ + slope_ * (input - lowState_));
        low_ = lowState_ + slope_ * band_;
        bandState_ = 2 * band_ - bandState_;
        lowState_ = 2 * low_ - lowState_;
    }

    float slope_ = 0, damping_ = 1, scale_ = 1;
    float bandState_ = 0, lowState_ = 0, band_ = 0, low_ = 0;
};

/// A layer's source alone, before filters and envelope. `pitch` gives the frequency at each sample.
Samples generate(const Layer& layer, const Samples& pitch, Dice& dice);

/// The channels of one variation of a sound, at its final level.
std::vector<Samples> render(const Recipe& recipe, int variation);

}  // namespace synth

/*
 * Turns a per-sample pitch curve into one layer of raw sound. generate() picks a recipe by the
 * layer's source and returns a buffer as long as the curve. Waves, struck bodies and the voice are
 * built on Oscillator, which is stepped once per sample and then read, and they add into the
 * buffer, so it has to start silent. Noise, crackle and pluck write their samples outright. Random
 * recipes draw from the caller's dice, so the order of rolls is part of the result.
 */
#include <array>
#include <span>

#include "dsp.h"

namespace synth {
namespace {

class Oscillator {
public:
    // Call advance() before saw() or square(), which divide by the step it sets.
    explicit Oscillator(float startPhase = 0) : phase_(startPhase) {}

    /// Returns whether a new cycle began.
    bool advance(float frequency) {
        // Capping the step at half a cycle means one subtraction is enough to bring the phase back
        // below 1.
        step_ = std::min(frequency / kSampleRate, 0.5f);
        phase_ += step_;
        const bool wrapped = phase_ >= 1;
        if (wrapped) phase_ -= 1;
        return wrapped;
    }
    float sine() const { return std::sin(kTurn * float(phase_)); }
    float triangle() const { return 1 - 4 * std::abs(float(phase_) - 0.5f); }
    float saw() const { return sawAt(float(phase_)); }
    // Two saws half a cycle apart differ by a constant: at phase 0.25 this gives -0.5 - 0.5 = -1,
    // at 0.75 it gives 1. Both edges inherit the saw's rounding.
    float square() const { return saw() - sawAt(float(phase_ < 0.5 ? phase_ + 0.5 : phase_ - 0.5)); }

private:
    /// The jump is rounded over one sample either side, or high notes would alias.
    float sawAt(float phase) const {
        // Both sides of the jump meet at 0. With a step of 0.01, phase 0.005 gives sinceJump 0.5,
        // so -0.99 becomes -0.74.
        const float sinceJump = std::max(0.0f, 1 - phase / step_);
        const float untilJump = std::max(0.0f, 1 - (1 - phase) / step_);
        return 2 * phase - 1 + sinceJump * sinceJump - untilJump * untilJump;
    }

    double phase_;
    float step_ = 0;
};

void addWave(Samples& out, const Samples& pitch, float (Oscillator::*shape)() const, float ratio = 1, float gain = 1,
             float startPhase = 0) {
    Oscillator oscillator(startPhase);
    for (size_t i = 0; i < out.size(); ++i) {
        oscillator.advance(pitch[i] * ratio);
        out[i] += (oscillator.*shape)() * gain;
    }
}

/// One way in which a struck body rings.
struct Mode {
    float ratio, gain;
    float damping;  ///< How much sooner than the note it dies.
};

constexpr Mode kKeys[] = {{1, 1, 0},         {2.001f, 0.45f, 1.5f}, {3.004f, 0.22f, 3},
                          {4.01f, 0.12f, 5}, {5.02f, 0.06f, 8},     {7.05f, 0.03f, 14}};
// The close pair 1 and 1.004 beats: at 500 Hz the second rings at 502 Hz, a slow throb of two a
// second.
constexpr Mode kBell[] = {{1, 1, 0},        {1.004f, 0.4f, 0}, {2.01f, 0.35f, 2},
                          {2.76f, 0.3f, 4}, {5.4f, 0.15f, 9},  {8.93f, 0.06f, 16}};
constexpr Mode kMetal[] = {{1, 0.8f, 1},      {1.47f, 0.7f, 0},  {2.09f, 0.6f, 1},  {2.56f, 0.5f, 3},
                           {3.39f, 0.45f, 2}, {4.61f, 0.35f, 5}, {6.27f, 0.25f, 6}, {8.83f, 0.2f, 9}};
constexpr Mode kWood[] = {{1, 1, 1}, {1.83f, 0.6f, 5}, {2.92f, 0.45f, 9}, {4.37f, 0.3f, 15}, {6.1f, 0.2f, 24}};
constexpr Mode kGlass[] = {{1, 0.8f, 0}, {1.62f, 0.6f, 1}, {2.32f, 0.7f, 2}, {3.11f, 0.4f, 3}, {4.25f, 0.3f, 4}};

void addStrike(Samples& out, const Samples& pitch, std::span<const Mode> modes) {
    for (const Mode& mode : modes) {
        // Such a mode would run into the oscillator's cap and sound at a wrong pitch. Only the
        // first pitch is tested.
        if (pitch.front() * mode.ratio > 0.45f * kSampleRate) continue;
        Oscillator oscillator;
        float gain = mode.gain * 0.6f;
        // Spread over the whole buffer, the loss is e^-damping whatever the note's length: damping
        // 3 leaves about 5% at the end, 0 leaves the gain unchanged.
        const float decay = std::exp(-mode.damping / float(out.size()));
        for (size_t i = 0; i < out.size(); ++i, gain *= decay) {
            oscillator.advance(pitch[i] * mode.ratio);
            out[i] += oscillator.sine() * gain;
        }
    }
}

/// A plucked string: a burst of noise that goes round a delay line, a little duller each time.
void addPluck(Samples& out, float frequency, Dice& dice) {
    // The averaging below delays by another half sample, taken off here to stay in tune. A period
    // of 100.25 gives delay 99.75, whole 99 and part 0.75, and the weighted taps average 99 + 0.5
    // + 0.75 = 100.25.
    const float delay = std::max(kSampleRate / frequency - 0.5f, 2.0f);
    const size_t whole = size_t(delay);
    const float part = delay - float(whole);
    for (size_t i = 0; i < out.size(); ++i) {
        // The first whole + 2 samples are the pluck itself, so the furthest tap never reaches
        // before the buffer.
        if (i < whole + 2) {
            out[i] = 0.6f * dice.roll() + (i < whole / 2 ? 0.4f : -0.4f);
        } else {
            out[i] = 0.5f * ((1 - part) * out[i - whole] + out[i - whole - 1] + part * out[i - whole - 2]);
        }
    }
}

/// A buzzing throat heard through the three resonances of a mouth.
void addVoice(Samples& out, const Samples& pitch, const Layer& layer, Dice& dice) {
    constexpr std::string_view kVowels = "aeioum";
    constexpr float kFormants[][3] = {{750, 1150, 2500}, {480, 1800, 2550}, {290, 2250, 2950},
                                      {470, 820, 2600},  {320, 720, 2400},  {240, 1000, 2200}};
    constexpr float kFormantGains[] = {2.6f, 1.9f, 1.1f};
    std::array<Glide, 3> formants;
    for (char vowel : layer.vowels) {
        // The position in kVowels picks the row, so layer.vowels may hold only those letters.
        for (size_t f = 0; f < 3; ++f) formants[f].points.push_back(kFormants[kVowels.find(vowel)][f]);
    }

    Oscillator throat;
    std::array<Filter, 3> mouth;
    float cyclePitch = 1, cycleGain = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        // A growl is a throat whose cycles are all different.
        if (throat.advance(pitch[i] * cyclePitch)) {
            // Drawn only as a cycle begins, so pitch and loudness hold steady within it.
            cyclePitch = 1 + dice.roll() * (0.01f + 0.25f * layer.rough);
            cycleGain = 1 + dice.roll() * 0.8f * layer.rough;
        }
        const float breath = throat.saw() * cycleGain + dice.roll() * (0.06f + 0.9f * layer.rough);
        for (size_t f = 0; f < 3; ++f) {
            // Retuning every 32 samples saves work, and sample 0 is included, so no filter runs
            // untuned.
            if (i % 32 == 0) mouth[f].tune(formants[f].at(float(i) / float(out.size())), 6 + 2 * float(f));
            out[i] += mouth[f].band(breath) * kFormantGains[f];
        }
    }
}

/// Sparks, gravel, breaking ice: short bursts at random, as many a second as the pitch says.
void addCrackle(Samples& out, const Samples& pitch, Dice& dice) {
    float burst = 0;
    for (size_t i = 0; i < out.size(); ++i, burst = burst < 1e-6f ? 0 : burst * 0.97f) {
        // The strength needs its own roll, as the one that passed the test is bound to be small.
        if (std::abs(dice.roll()) < pitch[i] / kSampleRate) burst = 0.4f + 2 * std::pow(dice.roll(), 2.0f);
        out[i] = dice.roll() * burst;
    }
}

}  // namespace

Samples generate(const Layer& layer, const Samples& pitch, Dice& dice) {
    Samples out(pitch.size());
    switch (layer.source) {
        case Source::Sine: addWave(out, pitch, &Oscillator::sine); break;
        case Source::Triangle: addWave(out, pitch, &Oscillator::triangle); break;
        case Source::Saw: addWave(out, pitch, &Oscillator::saw); break;
        case Source::Square: addWave(out, pitch, &Oscillator::square, 1, 0.7f); break;
        case Source::Noise: std::ranges::generate(out, [&] { return dice.roll(); }); break;
        case Source::Crackle: addCrackle(out, pitch, dice); break;
        case Source::Pad:
            for (float detune : {0.993f, 0.998f, 1.003f, 1.007f}) {
                // Separate start phases keep the four saws from jumping together at the first
                // sample.
                addWave(out, pitch, &Oscillator::saw, detune, 0.45f, std::abs(dice.roll()) * 0.99f);
            }
            break;
        case Source::Voice: addVoice(out, pitch, layer, dice); break;
        // A pluck keeps its first pitch throughout, so pitch must not be empty here, nor for the
        // struck sources.
        case Source::Pluck: addPluck(out, pitch.front(), dice); break;
        case Source::Keys: addStrike(out, pitch, kKeys); break;
        case Source::Bell: addStrike(out, pitch, kBell); break;
        case Source::Metal: addStrike(out, pitch, kMetal); break;
        case Source::Wood: addStrike(out, pitch, kWood); break;
        case Source::Glass: addStrike(out, pitch, kGlass); break;
    }
    return out;
}

}  // namespace synth

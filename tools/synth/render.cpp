/*
 * Renders one variation of a recipe into one or two channels. Each note goes from a pitch curve
 * through its source, drive, filters and envelope, and is mixed into the channels at its start.
 * Each whole channel then gets reverb, loses its rumble and is closed into a loop or faded out,
 * and one common gain sets the level at the end. All chance comes from a single Dice, so adding,
 * dropping or reordering a roll changes every sound that follows it.
 */
#include <numeric>

#include "dsp.h"

namespace synth {
namespace {

/// A steady layer runs this much past the loop's end and fades into its own beginning.
constexpr float kLoopOverlapSeconds = 0.25f;
constexpr float kHighestPeak = 0.8f;
constexpr float kLoudnessWindowSeconds = 0.2f;
constexpr float kVariationDetune = 0.07f;
// Pitch and cutoff are worked out once in this many samples, every 0.5 ms, and held in between.
constexpr size_t kControlInterval = 16;

float progress(size_t sample, const Samples& samples) { return float(sample) / float(samples.size()); }

float wobble(Wobble shape, size_t sample) {
    return shape.depth == 0 ? 0 : shape.depth * std::sin(kTurn * shape.rate * float(sample) / kSampleRate);
}

Samples pitchCurve(const Layer& layer, size_t length, float transposition) {
    Samples pitch(length);
    for (size_t i = 0; i < length; ++i) {
        // Sample 0 is always computed, so there is a previous value for the others to copy.
        pitch[i] = i % kControlInterval
                       ? pitch[i - 1]
                       : layer.frequency.at(progress(i, pitch)) * transposition * (1 + wobble(layer.vibrato, i));
    }
    return pitch;
}

void applyFilter(Samples& samples, const Glide& cutoff, float resonance, float detune, float (Filter::*output)(float)) {
    if (!cutoff) return;
    Filter filter;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The cutoff shares the note's detune, so that its tone colour moves along with its pitch.
        if (i % kControlInterval == 0) filter.tune(cutoff.at(progress(i, samples)) * detune, resonance);
        samples[i] = (filter.*output)(samples[i]);
    }
}

void applyEnvelope(Samples& samples, const Layer& layer) {
    const float length = float(samples.size()) / kSampleRate;
    // Depends on the order of the enum: Noise and every source after it count as noisy.
    const bool isNoisy = layer.source >= Source::Noise;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) / kSampleRate;
        // The lower limit prevents 0 / 0 at the first sample when there is no attack.
        float gain = std::min(time / std::max(layer.attack, 1e-4f), 1.0f);
        if (layer.release > 0) {
            gain *= std::min((length - time) / layer.release, 1.0f);
        } else if (time > layer.attack) {
            // Falls to 0 exactly at the note's end. Half way through, the gain is exp(-1.75) *
            // 0.5, or about 0.09.
            const float spent = (time - layer.attack) / (length - layer.attack);
            gain *= std::exp(-3.5f * spent) * (1 - spent);
        }
        // Unrelated signals that overlap add by power, not by amplitude.
        if (layer.steady && isNoisy) gain = std::sqrt(gain);
        // The tremolo only takes away: a depth of 0.4 swings the gain between 0.6 and 1.
        samples[i] *= gain * (1 - layer.tremolo.depth / 2 + wobble(layer.tremolo, i) / 2);
    }
}

Samples renderNote(const Layer& layer, const Note& note, float detune, Dice& dice) {
    // Shifts the whole glide so that it begins on the note: 200>100 played at 400 becomes 400>200.
    const float transposition = note.frequency > 0 ? note.frequency / layer.frequency.points.front() : 1;
    const size_t length = std::max<size_t>(sampleCount(layer.length + note.held), 1);
    Samples samples = generate(layer, pitchCurve(layer, length, transposition * detune), dice);
    if (layer.drive > 0) {
        for (float& sample : samples) sample = std::tanh(sample * (1 + layer.drive));
    }
    applyFilter(samples, layer.bandPass, layer.resonance, detune, &Filter::band);
    applyFilter(samples, layer.lowPass, layer.resonance, detune, &Filter::low);
    applyFilter(samples, layer.highPass, layer.resonance, detune, &Filter::high);
    applyEnvelope(samples, layer);
    return samples;
}

void mixInto(Samples& mix, const Samples& samples, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * gain;
}

void addLayer(std::vector<Samples>& channels, const Layer& layer, float detune, Dice& dice) {
    for (int repeat = 0; repeat < layer.times; ++repeat) {
        for (const Note& note : layer.notes) {
            // These rolls are made even when scatter is 0, so changing it does not shift the rolls
            // after them.
            const float slip = layer.scatter * layer.every * 0.5f * std::abs(dice.roll());
            const size_t start = sampleCount(layer.at + note.start + float(repeat) * layer.every + slip);
            const float gain = layer.gain * (1 - layer.scatter * 0.6f * std::abs(dice.roll()));
            const Samples samples = renderNote(layer, note, detune * (1 + layer.scatter * 0.3f * dice.roll()), dice);
            for (size_t c = 0; c < channels.size(); ++c) {
                // The squares of the two gains add up to 2 wherever the sound sits, which keeps
                // its power even. A pan of 0.5 gives about 0.71 on the left and 1.22 on the right.
                // It has to stay within -1..1 for the root to exist.
                const float side = channels.size() == 1 ? 0 : c == 0 ? -layer.pan : layer.pan;
                mixInto(channels[c], samples, start, gain * std::sqrt(1 + side));
            }
        }
    }
}

/// Parallel echoes that dull as they die, smeared by all-pass stages. `spread` makes the two ears' rooms differ.
void addReverb(Samples& dry, float seconds, float share, size_t spread) {
    dry.resize(dry.size() + sampleCount(seconds * 0.7f));
    Samples wet(dry.size());
    for (size_t delay : {811, 863, 929, 983, 1031, 1087, 1129, 1171}) {
        Samples line(delay + spread);
        // Chosen so that an echo falls to a thousandth, or -60 dB, after `seconds`. The line of
        // 811 samples at 2 seconds keeps about 0.916 on each pass.
        const float feedback = std::pow(0.001f, float(line.size()) / (seconds * kSampleRate));
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was written one line length ago, so it must be read before
            // it is overwritten.
            float& echo = line[i % line.size()];
            // Evens out the power that the feedback builds up. The 8 is the number of delays in
            // the list above and must change with it.
            wet[i] += echo * std::sqrt((1 - feedback * feedback) / 8);
            dulled += (echo - dulled) * 0.65f;
            // The small constant keeps silence from decaying into denormal numbers, which are very slow.
            echo = dry[i] + dulled * feedback + 1e-12f;
        }
    }
    for (size_t delay : {401, 317, 241, 163}) {
        Samples line(delay + spread);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& echo = line[i % line.size()];
            const float fed = wet[i] + echo * 0.5f;
            wet[i] = echo - fed * 0.5f;
            echo = fed;
        }
    }
    for (size_t i = 0; i < dry.size(); ++i) dry[i] = dry[i] * (1 - share * 0.5f) + wet[i] * share * 1.5f;
}

void removeRumble(Samples& samples) {
    Filter filter;
    filter.tune(24, 0.7f);
    for (float& sample : samples) sample = filter.high(sample + 1e-12f);
}

/// What rings past the end of a loop belongs at its beginning.
void closeLoop(Samples& samples, size_t length) {
    // The modulo folds a long tail round as often as needed: with a length of 100, sample 250
    // lands on 50.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void fadeOutEnd(Samples& samples) {
    // Fades the last twentieth, down to 0 at the final sample. Fewer than 20 samples are left as
    // they are.
    const size_t length = samples.size() / 20;
    for (size_t i = 0; i < length; ++i) samples[samples.size() - 1 - i] *= float(i) / float(length);
}

/// Brings the loudest stretch to `decibels`, or as near as the peaks allow.
void setLevel(std::vector<Samples>& channels, float decibels) {
    const size_t window = sampleCount(kLoudnessWindowSeconds);
    double loudest = 0;
    float peak = 0;
    for (const Samples& samples : channels) {
        double energy = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // A running sum over the window: the newest square comes in and the one that drops out
            // is taken away, which avoids summing each window afresh.
            energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
            loudest = std::max(loudest, energy);
            peak = std::max(peak, std::abs(samples[i]));
        }
    }
    // Silence would otherwise lead to a division by 0 in the gain.
    if (!(peak > 1e-6f)) throw std::runtime_error("it is silent");
    // At -20 dB the target is 0.1. A loudest stretch of 0.05 asks for a gain of 2, but a peak of
    // 0.5 allows only 0.8 / 0.5 = 1.6. One gain for both channels keeps their balance.
    const float gain =
        std::min(std::pow(10.0f, decibels / 20) / float(std::sqrt(loudest / double(window))), kHighestPeak / peak);
    for (Samples& samples : channels) {
        for (float& sample : samples) sample *= gain;
    }
}

}  // namespace

std::vector<Samples> render(const Recipe& recipe, int variation) {
    // The same name and variation always give the same seed, so a sound comes out alike on each
    // run.
    Dice dice(std::accumulate(recipe.name.begin(), recipe.name.end(), uint32_t(variation + 1),
                              [](uint32_t hash, char letter) { return hash * 31 + uint8_t(letter); }));
    std::vector<Samples> channels(recipe.stereo ? 2 : 1);
    // A copy, because a steady layer's length and fades are replaced below.
    for (Layer layer : recipe.layers) {
        if (layer.steady) {
            // In a loop of 4 seconds the layer lasts 4.25. closeLoop lays the final 0.25, fading
            // out, over the first 0.25, fading in, and so hides the seam.
            layer.length = recipe.loopSeconds + kLoopOverlapSeconds;
            layer.attack = layer.release = kLoopOverlapSeconds;
        }
        // Variation 0 keeps the written pitch. In the others each layer is detuned by up to 7
        // percent either way.
        addLayer(channels, layer, variation == 0 ? 1 : 1 + kVariationDetune * dice.roll(), dice);
    }
    for (size_t c = 0; c < channels.size(); ++c) {
        // Has to come before the loop is closed, so that the reverb's tail is carried round to the
        // beginning.
        if (recipe.reverbSeconds > 0) addReverb(channels[c], recipe.reverbSeconds, recipe.reverbShare, c * 19);
        removeRumble(channels[c]);
        recipe.loopSeconds > 0 ? closeLoop(channels[c], sampleCount(recipe.loopSeconds)) : fadeOutEnd(channels[c]);
    }
    setLevel(channels, recipe.level);
    return channels;
}

}  // namespace synth

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace synth {

constexpr int kSampleRate = 32000;

/// A value that glides through evenly spaced points over the length of a note, written 200>80>120.
struct Glide {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    /// Glides by ratio rather than by difference, as pitches are heard.
    float at(float progress) const;
};

enum class Source { Sine, Triangle, Saw, Square, Noise, Crackle, Pad, Voice, Pluck, Keys, Bell, Metal, Wood, Glass };

struct Wobble {
    float rate = 0;
    float depth = 0;
};

struct Note {
    float start = 0;
    float held = 0;       ///< What its ties add to the layer's own length.
    float frequency = 0;  ///< 0 plays the layer's own.
};

/// One line of a recipe. assets/sounds/README.md explains the fields.
struct Layer {
    Source source = Source::Sine;
    float at = 0;
    float length = 0.3f;
    Glide frequency{{440}};
    float gain = 1;
    float pan = 0;
    float attack = 0.002f;
    float release = 0;  ///< 0 lets the note die away over its whole length.
    bool steady = false;
    Glide lowPass, highPass, bandPass;
    float resonance = 0.7f;
    Wobble vibrato, tremolo;
    float drive = 0;
    float rough = 0;
    std::string vowels = "a";
    std::vector<Note> notes{{}};
    int times = 1;
    float every = 0;
    float scatter = 0;
};

struct Recipe {
    std::string name;
    std::vector<Layer> layers;
    int variations = 1;
    float loopSeconds = 0;
    float level = -20;
    float range = 25;
    float reverbSeconds = 0;
    float reverbShare = 0;
    bool stereo = false;
};

/// Throws std::runtime_error, naming the file and line, when the file is malformed.
std::vector<Recipe> readRecipes(const std::filesystem::path& path);

}  // namespace synth

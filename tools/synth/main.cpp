// Turns a file of sound recipes into a folder of WAV files and an index of them.

#include <fstream>
#include <iomanip>
#include <iostream>

#include "dsp.h"
#include "platform/audio/wav_header.h"

namespace synth {
namespace {

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here. Left to the destructor, it would pass
    // unnoticed.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

std::string encodeWav(const std::vector<Samples>& channels) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < channels[0].size(); ++i) {
        // Frames are interleaved, so every channel must be as long as the first. Samples have to
        // lie within -1..1 to fit 16 bits, which render ensures by holding peaks to 0.8.
        for (const Samples& channel : channels) samples.push_back(int16_t(std::lround(channel[i] * INT16_MAX)));
    }
    vant::WavHeader header;
    header.channels = uint16_t(channels.size());
    header.sampleRate = kSampleRate;
    header.bytesPerFrame = uint16_t(header.channels * sizeof(int16_t));
    header.bytesPerSecond = kSampleRate * header.bytesPerFrame;
    header.dataBytes = uint32_t(samples.size() * sizeof(int16_t));
    // A RIFF size leaves out the first 8 bytes, which are the tag and the size field itself.
    header.bytesAfterThis = header.dataBytes + sizeof header - 8;
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
}

/// Returns the length of the longest variation.
float writeVariations(const Recipe& recipe, const std::filesystem::path& folder) try {
    size_t longest = 0;
    for (int variation = 0; variation < recipe.variations; ++variation) {
        const std::vector<Samples> channels = render(recipe, variation);
        writeFile(folder / (recipe.name + "." + std::to_string(variation) + ".wav"), encodeWav(channels));
        longest = std::max(longest, channels[0].size());
    }
    return float(longest) / kSampleRate;
} catch (const std::runtime_error& problem) {
    // Adds the sound's name, since problems raised while rendering do not carry it.
    throw std::runtime_error("error: sound '" + recipe.name + "': " + problem.what());
}

void synthesise(const std::filesystem::path& recipeFile, const std::filesystem::path& folder) {
    // The whole recipe file is parsed before the folder is made, so a malformed one leaves no
    // output.
    const std::vector<Recipe> recipes = readRecipes(recipeFile);
    std::filesystem::create_directories(folder);
    std::ostringstream index;
    for (const Recipe& recipe : recipes) {
        const float seconds = writeVariations(recipe, folder);
        // A line reads like "door" 3 1.25 25 0, where the last number is 1 for a loop. The name is
        // quoted because it may contain spaces.
        index << std::quoted(recipe.name) << ' ' << recipe.variations << ' ' << seconds << ' ' << recipe.range << ' '
              << (recipe.loopSeconds > 0) << '\n';
    }
    // Written last, so the index only ever lists sounds whose files were all written.
    writeFile(folder / "index", index.str());
}

}  // namespace
}  // namespace synth

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: vantorkesh-synth RECIPES.txt FOLDER");
    synth::synthesise(argv[1], argv[2]);
} catch (const std::exception& problem) {
    std::cerr << problem.what() << '\n';
    return 1;
}

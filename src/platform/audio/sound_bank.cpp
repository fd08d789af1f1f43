/*
 * Looks sounds up by name in a bank that is read from the generated index files on the first
 * request. The list of folders comes from the authored recipes, so a generated folder without its
 * recipe file is not read.
 */
#include "platform/audio/sound_bank.h"

#include <fstream>
#include <iomanip>
#include <map>

#include "platform/assets.h"
#include "platform/log.h"

namespace vant {
namespace {

using Bank = std::map<std::string, Sound, std::less<>>;

/// Each recipe file has a folder of WAV files, with an index of one sound per line.
void readIndex(const std::filesystem::path& folder, Bank& bank) {
    std::ifstream index(folder / "index");
    Sound sound;
    int variations = 0;
    while (index >> std::quoted(sound.name) >> variations >> sound.seconds >> sound.range >> sound.loops) {
        // One Sound is reused for each line, so the files of the line before have to go. A count
        // of 2 for "step" gives step.0.wav and step.1.wav.
        sound.variations.clear();
        for (int i = 0; i < variations; ++i)
            sound.variations.push_back(folder / fmt::format("{}.{}.wav", sound.name, i));
        // emplace keeps the entry that is already there, so the first recipe wins.
        if (!bank.emplace(sound.name, sound).second) logWarning("There are two recipes for the sound '{}'", sound.name);
    }
}

Bank readBank() {
    Bank bank;
    for (const auto& recipes : authoredAssetsIn("sounds")) {
        if (recipes.extension() == ".txt") readIndex(generatedAsset("sounds") / recipes.stem(), bank);
    }
    return bank;
}

}  // namespace

const Sound* findSound(std::string_view name) {
    // The bank doesn't change after this, so pointers into it stay valid.
    static const Bank bank = readBank();
    const auto found = bank.find(name);
    return found == bank.end() ? nullptr : &found->second;
}

const Sound* requireSound(std::string_view name) {
    const Sound* sound = findSound(name);
    if (!sound) logError("There is no sound named '{}'", name);
    return sound;
}

}  // namespace vant

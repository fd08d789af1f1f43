/*
 * Parses the text of sound recipes. readRecipes hands each line to readLine, which opens a recipe
 * at the word "sound" and otherwise adds a layer to the latest one. Both kinds of line collect
 * their words in a Settings, from which the fields are taken one by one until finish refuses
 * whatever is left. Problems are thrown without a position, and readRecipes puts the path and line
 * in front.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

namespace synth {
namespace {

[[noreturn]] void fail(const std::string& problem) { throw std::runtime_error(problem); }

// Empty parts are dropped, so several separators in a row count as one.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

float number(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The text must be a number to its very end, so "12x" is refused. Empty text needs its own
    // test, because there the end pointer also stands on the terminator.
    if (text.empty() || *end) fail("'" + text + "' is not a number");
    return value;
}

/// Hertz, or a note such as A4, C#3 or Eb2.
float frequency(const std::string& text) {
    // A letter's place in this string is its distance from C in semitones: C is 0, E is 4, F is 5
    // and A is 9.
    const size_t letter = std::string_view("C D EF G A B").find(text[0]);
    if (letter == text.npos) {
        if (number(text) <= 0) fail("a frequency must be above 0");
        return number(text);
    }
    // For C#3 this gives 0 + 1 - 9 = -8, and the octave adds 12 * (3 - 4) = -12. At 20 semitones
    // below A4 that is about 138.6 Hz.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const float semitonesFromA4 =
        float(int(letter) + accidental - 9) + 12 * (number(text.substr(accidental ? 2 : 1)) - 4);
    return 440 * std::exp2(semitonesFromA4 / 12);
}

Glide glide(const std::string& text) {
    Glide result;
    for (const std::string& point : split(text, '>')) result.points.push_back(frequency(point));
    // Glide::at relies on there being at least one point.
    if (!result) fail("a frequency is missing");
    return result;
}

Wobble pair(const std::string& text) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() != 2) fail("'" + text + "' should be two numbers with a comma");
    return {number(parts[0]), number(parts[1])};
}

/// Takes up a score of one token per step, and returns its length in seconds.
float readScore(const std::string& score, float step, std::vector<Note>& notes) {
    // Drops the single default note of a layer, so a score of nothing but rests plays nothing.
    notes.clear();
    float time = 0;
    size_t chordStart = 0;
    // With a step of 0.25, "A4+C5 - . E4" starts two notes at 0, each held 0.25 longer, then rests
    // at 0.5 and starts E4 at 0.75. The result is 1. A bar line takes no time.
    for (const std::string& token : split(score, ' ')) {
        if (token == "|") continue;
        if (token == "-") {
            // After a rest the chord is empty, so a tie there only lets time pass.
            for (size_t i = chordStart; i < notes.size(); ++i) notes[i].held += step;
        } else {
            chordStart = notes.size();
            for (const std::string& name : split(token, '+')) {
                if (name != ".") notes.push_back({time, 0, name == "x" ? 0 : frequency(name)});
            }
        }
        time += step;
    }
    return time;
}

/// The `key=value` and bare words after a line's first word. Each must be taken by somebody.
class Settings {
public:
    explicit Settings(std::istream& line) {
        // A # where a setting could start makes the rest of the line a comment.
        for (std::string key; line >> std::ws, line.good() && line.peek() != '#'; key.clear()) {
            while (std::isalpha(line.peek())) key += char(line.get());
            if (key.empty()) fail("expected a setting's name");
            // Enters the key even without a value, which is how a bare word is remembered for
            // flag().
            values_[key];
            // Quotes let a value contain spaces, as a score needs. A repeated key keeps its last
            // value.
            if (line.good() && line.peek() == '=') line.ignore() >> std::quoted(values_[key]);
        }
    }

    template <class T, class Parse>
    void take(const char* key, T& field, Parse parse) {
        // Extracting removes the entry, so finish() sees only what nobody took. A missing key
        // leaves the field's default, and a fraction given for a whole-number field is cut off.
        if (auto entry = values_.extract(key)) field = T(parse(entry.mapped()));
    }
    void take(const char* key, std::string& field) { take(key, field, std::identity()); }
    // Only the presence of the key counts, so "steady=0" sets it too.
    bool flag(const char* key) { return values_.erase(key) > 0; }
    void finish() const {
        if (!values_.empty()) fail("unknown setting '" + values_.begin()->first + "'");
    }

private:
    std::map<std::string, std::string> values_;
};

Source sourceNamed(const std::string& name) {
    // The order must match the enum Source, because the position is cast to it.
    constexpr std::string_view kNames[] = {"sine",  "triangle", "saw",  "square", "noise", "crackle", "pad",
                                           "voice", "pluck",    "keys", "bell",   "metal", "wood",    "glass"};
    const auto found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) fail("unknown source '" + name + "'");
    return Source(found - kNames);
}

Layer readLayer(const std::string& source, Settings settings) {
    Layer layer;
    layer.source = sourceNamed(source);
    std::string score;
    float step = 0.25f;
    settings.take("notes", score);
    settings.take("step", step, number);
    // The score's length becomes the repeat interval, so that repeats follow on without a gap. An
    // explicit "every" is taken later and wins.
    if (!score.empty()) layer.every = readScore(score, step, layer.notes);

    const std::pair<const char*, float*> numbers[] = {
        {"at", &layer.at},       {"for", &layer.length},    {"gain", &layer.gain},       {"pan", &layer.pan},
        {"q", &layer.resonance}, {"attack", &layer.attack}, {"release", &layer.release}, {"drive", &layer.drive},
        {"rough", &layer.rough}, {"every", &layer.every},   {"scatter", &layer.scatter}};
    for (const auto& [key, field] : numbers) settings.take(key, *field, number);
    settings.take("times", layer.times, number);
    settings.take("freq", layer.frequency, glide);
    settings.take("low", layer.lowPass, glide);
    settings.take("high", layer.highPass, glide);
    settings.take("band", layer.bandPass, glide);
    settings.take("vibrato", layer.vibrato, pair);
    settings.take("tremolo", layer.tremolo, pair);
    settings.take("vowels", layer.vowels);
    layer.steady = settings.flag("steady");
    settings.finish();

    if (layer.vowels.empty() || layer.vowels.find_first_not_of("aeioum") != layer.vowels.npos)
        fail("vowels are a, e, i, o, u and m");
    if (layer.length <= 0 || layer.at < 0 || layer.resonance <= 0)
        fail("'for' and 'q' must be above 0, and 'at' not below");
    return layer;
}

Recipe readHeading(std::istream& line) {
    Recipe recipe;
    line >> std::quoted(recipe.name);
    Settings settings(line);
    // Borrowed to parse two numbers, the seconds and the share. Without the setting both stay 0,
    // which means no reverb.
    Wobble reverb;
    settings.take("variations", recipe.variations, number);
    settings.take("loop", recipe.loopSeconds, number);
    settings.take("level", recipe.level, number);
    settings.take("range", recipe.range, number);
    settings.take("reverb", reverb, pair);
    recipe.reverbSeconds = reverb.rate;
    recipe.reverbShare = reverb.depth;
    recipe.stereo = settings.flag("stereo");
    settings.finish();
    // The name becomes part of a file name, where a slash would point into another folder.
    if (recipe.name.empty() || recipe.name.find('/') != recipe.name.npos) fail("a sound needs a name without a slash");
    if (recipe.variations < 1) fail("a sound needs at least one variation");
    return recipe;
}

void readLine(const std::string& text, std::vector<Recipe>& recipes) {
    std::istringstream line(text);
    std::string first;
    if (!(line >> first) || first[0] == '#') return;
    if (first == "sound") return recipes.push_back(readHeading(line));
    if (recipes.empty()) fail("a layer must follow a 'sound' line");
    recipes.back().layers.push_back(readLayer(first, Settings(line)));
}

}  // namespace

float Glide::at(float progress) const {
    const float place = progress * float(points.size() - 1);
    // For 200>80>120 at 0.25 the place is 0.5, which gives 200 * 0.4^0.5, or about 126. The ratio
    // needs points above 0, which frequency() ensures.
    const size_t index = size_t(place);
    // Catches the end of the glide and a glide of one point, neither of which has a next point.
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], place - float(index));
}

std::vector<Recipe> readRecipes(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) fail(path.string() + ": cannot be read");
    std::vector<Recipe> recipes;
    int lineNumber = 0;
    // The number goes up before each read, so the first line is 1.
    for (std::string line; ++lineNumber, std::getline(file, line);) {
        try {
            readLine(line, recipes);
        } catch (const std::runtime_error& problem) {
            fail(path.string() + ":" + std::to_string(lineNumber) + ": error: " + problem.what());
        }
    }
    return recipes;
}

}  // namespace synth

/*
 * Looks up texts by key in one language at a time. The state starts with the language in the
 * preferences, or English if that one is not available, and reads all its files into one map.
 * Choosing another language stores the choice, replaces the map and only then tells the listeners,
 * so that they already see the new texts.
 */
#include "platform/localization.h"

#include <fstream>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/world.h"

namespace vant {
namespace {

namespace fs = std::filesystem;

constexpr char kDefaultLanguage[] = "English";
constexpr char kLanguagePreference[] = "language";

using Texts = std::map<std::string, std::string, std::less<>>;

std::string trimmed(const std::string& text) {
    // `\r` is in the set because `getline` leaves it at the end of lines that end in `\r\n`.
    const size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string withLineBreaks(std::string text) {
    for (size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, 1, '\n');
    return text;
}

void readTextFile(const fs::path& path, Texts& texts) {
    std::ifstream file(path);
    int number = 0;
    // Counting happens before each read, so the first line is number 1 and skipped lines count
    // too.
    for (std::string line; ++number, std::getline(file, line);) {
        // A `#` makes a comment only in the first column. After a space it is part of a key.
        if (trimmed(line).empty() || line[0] == '#') continue;
        // Only the first `=` divides, so "sum = 1 + 1 = 2" gives the key "sum" and the text "1 + 1
        // = 2".
        const size_t equals = line.find('=');
        const std::string key = trimmed(line.substr(0, equals));
        if (equals == line.npos) {
            logError("{}:{}: expected 'key = text'", path.string(), number);
        } else if (!texts.emplace(key, withLineBreaks(trimmed(line.substr(equals + 1)))).second) {
            // The first definition stands, even if it came from another file of the language,
            // since `emplace` leaves an existing entry alone.
            logWarning("{}:{}: '{}' is defined twice", path.string(), number, key);
        }
    }
}

Texts readLanguage(std::string_view language) {
    Texts texts;
    for (const fs::path& file : authoredAssetsIn(fmt::format("text/{}", language))) readTextFile(file, texts);
    return texts;
}

bool isAvailable(std::string_view language) { return std::ranges::count(availableLanguages(), language) > 0; }

struct Localization : System {
    Localization() : language(prefs::getString(kLanguagePreference)) {
        // The stored preference is left as it is, so the player's choice counts again once that
        // language is back.
        if (!isAvailable(language)) language = kDefaultLanguage;
        texts = readLanguage(language);
    }

    std::string language;
    Texts texts;
    Event<> changed;
};

Localization& localization() { return world().system<Localization>(); }

}  // namespace

// A key without a text is returned itself, which makes it show up on screen.
std::string translate(std::string_view key) {
    const auto found = localization().texts.find(key);
    return found == localization().texts.end() ? std::string(key) : found->second;
}

bool hasTranslation(std::string_view key) { return localization().texts.contains(key); }

std::vector<std::string> availableLanguages() {
    std::vector<std::string> names;
    for (const fs::path& folder : authoredAssetsIn("text")) names.push_back(folder.filename());
    return names;
}

const std::string& currentLanguage() { return localization().language; }

void setLanguage(std::string_view language) {
    if (!isAvailable(language)) return logError("There is no language named '{}'", language);
    Localization& state = localization();
    // Stored before the comparison, so that choosing English is remembered even when it was in use
    // only as the fallback.
    prefs::setString(kLanguagePreference, language);
    if (state.language == language) return;
    state.language = language;
    state.texts = readLanguage(language);
    state.changed();
}

Event<>& languageChanged() { return localization().changed; }

// Reads the files afresh and leaves the language in use alone. The keys come out sorted, as the
// map holds them.
std::vector<std::string> translationKeys(std::string_view language) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : readLanguage(language)) keys.push_back(key);
    return keys;
}

}  // namespace vant

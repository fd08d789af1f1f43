/*
 * Reads the text format of the content files: one statement per line, with a word, arguments,
 * name=value options and indented children. readStatements loads files, parseStatements cuts them
 * into lines, and split cuts a line into entries. Typed access then converts the text on demand
 * and marks each entry as read, so expectAllRead, called last, can report whatever nobody asked
 * for. Every error goes out as a ContentError, and those about a line begin with its file and
 * number.
 */
#include "platform/statements.h"

#include <fmt/core.h>

#include <utility>

#include "platform/parsing.h"
#include "platform/storage.h"

namespace vant {

std::vector<std::string> Statement::Value::list() const {
    // Starts with one item, so empty text gives one empty item and "1,,2" gives three. numbers()
    // then rejects the empty ones.
    std::vector<std::string> items(1);
    for (const char letter : text_) {
        if (letter == ',') {
            items.emplace_back();
        } else {
            items.back() += letter;
        }
    }
    return items;
}

std::vector<float> Statement::Value::numbers(size_t least, size_t most) const {
    std::vector<float> result;
    for (const std::string& item : list()) {
        const std::optional<float> number = parseNumber<float>(item);
        // Text such as "nan" or "inf" may parse as a float, so finiteness is checked too. fail
        // throws, which is why number can be used below without another test.
        if (!number || !std::isfinite(*number)) line_->fail(fmt::format("\"{}\" is not a number", item));
        result.push_back(*number);
    }
    if (result.size() < least || result.size() > most) {
        const std::string wanted = least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
        line_->fail(fmt::format("\"{}\" should hold {} numbers", text_, wanted));
    }
    return result;
}

float Statement::Value::positive() const {
    if (number() <= 0) line_->fail(fmt::format("\"{}\" should be above 0", text_));
    return number();
}

int Statement::Value::count(int most) const {
    const float value = number();
    // The value is checked as a float first, because converting one that doesn't fit an int is
    // undefined.
    if (value < 1 || value > float(most) || value != std::floor(value)) {
        line_->fail(fmt::format("\"{}\" should be a whole number from 1 to {}", text_, most));
    }
    return int(value);
}

Vec2 Statement::Value::vec2() const {
    const std::vector<float> values = numbers(1, 2);
    // A single number is both front and back, so "2" gives (2, 2).
    return {values.front(), values.back()};
}

Vec3 Statement::Value::vec3() const {
    // One number fills all three axes; two numbers fail in the call below.
    if (list().size() == 1) return Vec3(number());
    const std::vector<float> values = numbers(3, 3);
    return {values[0], values[1], values[2]};
}

Color Statement::Value::color() const {
    const std::optional<Color> color = parseHexColor(text_);
    if (!color) line_->fail(fmt::format("\"{}\" is not a colour", text_));
    return *color;
}

Statement::Value Statement::operator[](size_t index) const {
    // index counts from 0, so asking for index 1 of a single argument reports that 2 are needed.
    if (index >= arguments_.size()) fail(fmt::format("\"{}\" needs at least {} values", word, index + 1));
    arguments_[index].wasRead = true;
    return {*this, arguments_[index].value};
}

std::optional<Statement::Value> Statement::option(std::string_view name) const {
    // Finds the first option of that name. A repeated one stays unread, and expectAllRead
    // complains about it.
    const auto found = std::ranges::find(options_, name, &Entry::name);
    if (found == options_.end()) return {};
    found->wasRead = true;
    return Value(*this, found->value);
}

Statement::Value Statement::option(std::string_view name, std::string fallback) const {
    // The fallback goes through the same conversions and checks as written text, so a bad one
    // fails with this line's place.
    return option(name).value_or(Value(*this, std::move(fallback)));
}

// A flag is a bare argument found by its text, wherever it stands. It is still counted by
// operator[], so a flag in front shifts the indexes of the others.
bool Statement::flag(std::string_view name) const {
    const auto found = std::ranges::find(arguments_, name, &Entry::value);
    if (found != arguments_.end()) found->wasRead = true;
    return found != arguments_.end();
}

// Changes the word and the values but not the option names. The copy keeps the place for error
// messages, starts with nothing marked as read and has no children.
Statement Statement::rewritten(const std::function<std::string(const std::string&)>& change) const {
    Statement copy;
    copy.word = change(word);
    copy.place = place;
    for (const Entry& entry : arguments_) copy.arguments_.push_back({.value = change(entry.value)});
    for (const Entry& entry : options_) copy.options_.push_back({entry.name, change(entry.value)});
    return copy;
}

void Statement::fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", place, problem)); }

// Looks at this line only; children have to be checked on their own.
void Statement::expectAllRead() const {
    for (const Entry& entry : arguments_) {
        if (!entry.wasRead) fail(fmt::format("\"{}\" has no use for \"{}\"", word, entry.value));
    }
    for (const Entry& entry : options_) {
        if (!entry.wasRead) fail(fmt::format("\"{}\" has no use for \"{}=\"", word, entry.name));
    }
}

// The line light "big lamp" size=2 on gives the word light, the arguments big lamp and on, and the
// option size with the value 2.
void Statement::split(std::string_view line) {
    // A # opens a comment only where an entry would begin, so a#b stays whole.
    for (size_t at = 0; (at = line.find_first_not_of(' ', at)) != line.npos && line[at] != '#';) {
        Entry entry;
        bool isQuoted = false;
        // Quotes may open and close in the middle of an entry. They are dropped, and the spaces
        // between them are kept.
        for (; at < line.size() && (isQuoted || line[at] != ' '); ++at) {
            if (line[at] == '"') {
                isQuoted = !isQuoted;
            } else if (line[at] == '=' && !isQuoted && entry.name.empty()) {
                // What was collected so far becomes the name. Later equals signs belong to the
                // value: a=b=c is the option a with the value b=c.
                entry.name = std::exchange(entry.value, {});
            } else {
                entry.value += line[at];
            }
        }
        if (isQuoted) fail("a quotation mark is not closed");
        if (!entry.name.empty()) {
            options_.push_back(entry);
        } else if (word.empty()) {
            word = entry.value;
        } else {
            arguments_.push_back(entry);
        }
    }
}

std::vector<Statement> parseStatements(std::string_view text, std::string_view fileName) {
    std::vector<Statement> statements;
    // number goes up in the loop header, so blank lines and comments that are skipped still count.
    for (size_t start = 0, number = 1; start < text.size(); ++number) {
        // Without a last line break find returns npos, and substr then stops at the end of the
        // text.
        std::string_view line = text.substr(start, text.find('\n', start) - start);
        start += line.size() + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const size_t indent = line.find_first_not_of(" \t");
        if (indent == line.npos || line[indent] == '#') continue;

        Statement statement;
        // Set before the line is split, since split may already fail and needs the place for its
        // message.
        statement.place = fmt::format("{}:{}", fileName, number);
        // The rest of such a line is kept raw as one argument, with its quotes, spaces and #
        // signs.
        if (line[indent] == '|') {
            statement.word += line[indent];
            statement.arguments_.push_back({.value = std::string(line.substr(indent + 1))});
        } else {
            statement.split(line.substr(indent));
        }
        // How deep a line is indented makes no difference: each indented line becomes a child of
        // the last one that isn't.
        if (indent > 0 && statements.empty()) statement.fail("an indented line has no line to belong to");
        (indent > 0 ? statements.back().children : statements).push_back(std::move(statement));
    }
    return statements;
}

std::vector<std::filesystem::path> statementFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // A folder that can't be opened gives an empty loop above, so the error is raised here.
    if (error) throw ContentError(fmt::format("{}: {}", folder.string(), error.message()));
    // Sorted so that statements come in the same order on every machine.
    std::ranges::sort(files);
    return files;
}

std::vector<Statement> readStatements(const std::filesystem::path& path) {
    std::vector<Statement> statements;
    // A folder stands for all its .txt files, without subfolders; a single file is read whatever
    // its extension.
    for (const auto& file : std::filesystem::is_directory(path) ? statementFiles(path) : std::vector{path}) {
        const std::optional<std::string> text = readFile(file);
        if (!text) throw ContentError(fmt::format("{}: cannot be read", file.string()));
        std::ranges::move(parseStatements(*text, file.string()), std::back_inserter(statements));
    }
    return statements;
}

}  // namespace vant

#pragma once

// The line format that levels and material recipes are written in:
//
//     word first second,second "a text" name=value flag    # a comment
//       indented lines belong to the line above them
//       | a line that starts with a bar is kept as it stands

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/color.h"

namespace vant {

/// A mistake in an authored file. Its text starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One line of such a file. Every way of reading it throws a ContentError when the line does not hold what is asked.
class Statement {
public:
    /// One word of the line, or an option's value.
    class Value {
    public:
        Value(const Statement& line, std::string text) : line_(&line), text_(std::move(text)) {}
        const std::string& text() const { return text_; }
        float number() const { return numbers(1, 1)[0]; }
        /// A number above zero.
        float positive() const;
        /// A whole number from 1 to `most`.
        int count(int most = 1000) const;
        /// One number stands for both.
        Vec2 vec2() const;
        /// One number stands for all three.
        Vec3 vec3() const;
        /// Six hexadecimal digits, or eight with the opacity last.
        Color color() const;
        /// Separated by commas.
        std::vector<float> numbers(size_t least, size_t most) const;
        std::vector<std::string> list() const;

    private:
        const Statement* line_;
        std::string text_;
    };

    std::string word;
    std::string place;  ///< "file:line"
    std::vector<Statement> children;

    /// The words after the first that are not options, counted from 0.
    Value operator[](size_t index) const;
    size_t size() const { return arguments_.size(); }

    std::optional<Value> option(std::string_view name) const;
    Value option(std::string_view name, std::string fallback) const;
    bool flag(std::string_view name) const;

    /// A copy, without the children, whose words and option values have gone through `change`.
    Statement rewritten(const std::function<std::string(const std::string&)>& change) const;

    [[noreturn]] void fail(std::string_view problem) const;
    /// Fails on a word or option of this line that nothing has read, which is most often a typing mistake.
    void expectAllRead() const;

private:
    friend std::vector<Statement> parseStatements(std::string_view text, std::string_view fileName);

    struct Entry {
        std::string name;
        std::string value;
        mutable bool wasRead = false;
    };

    void split(std::string_view line);

    std::vector<Entry> arguments_;
    std::vector<Entry> options_;
};

std::vector<Statement> parseStatements(std::string_view text, std::string_view fileName);
/// The statements of a file, or of all the .txt files in a folder in order of name.
std::vector<Statement> readStatements(const std::filesystem::path& path);
/// The .txt files in a folder, in order of name.
std::vector<std::filesystem::path> statementFiles(const std::filesystem::path& folder);

}  // namespace vant

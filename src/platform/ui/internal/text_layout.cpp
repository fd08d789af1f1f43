/*
 * Breaks a text into lines, shrinks it when the style asks for that, and gives its letters their
 * places in a box. layOutText parses the text once, then scales a fresh copy of the letters and
 * has breakLines split it, until fits agrees or the smallest scale is reached. The lines are views
 * into that copy, so it must outlive them, and each new scale needs new lines. Positions are
 * worked out last, with y growing upwards.
 */
#include "platform/ui/internal/text_layout.h"

#include <span>

#include "platform/ui/internal/font.h"

namespace vant::ui {

namespace {

constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.05f;
/// Lets a text fit a box that was made from its own measure.
constexpr float kRoundingSlack = 1.0001f;

struct Line {
    std::span<PlacedLetter> letters;
    float width = 0;
    /// Of its largest letter.
    float size = 0;
};

struct Lines {
    std::vector<Line> lines;
    Vec2 extent{0};
    bool splitsWord = false;
};

float advanceOf(const PlacedLetter& letter, const TextStyle& style) {
    return (Font::get(letter.bold).advance(letter.code) + style.letterSpacing) * letter.size;
}

/// How far a letter of a line is moved to suit the one before it.
float kerningAt(std::span<const PlacedLetter> line, size_t index) {
    if (index == 0 || line[index - 1].bold != line[index].bold) return 0;
    const PlacedLetter &left = line[index - 1], &right = line[index];
    return Font::get(right.bold).kerning(left.code, right.code) * std::min(left.size, right.size);
}

float heightOf(const Line& line, const TextStyle& style) { return line.size * Font::kLineHeight * style.lineSpacing; }

Lines breakLines(std::span<PlacedLetter> rest, const TextStyle& style, float maxWidth) {
    Lines result;
    while (!rest.empty()) {
        size_t length = 0, lastSpace = 0;
        for (float width = 0; length < rest.size() && rest[length].code != U'\n'; ++length) {
            if (rest[length].code == U' ') lastSpace = length;
            width += kerningAt(rest, length) + advanceOf(rest[length], style);
            if (width <= maxWidth * kRoundingSlack || length == 0) continue;
            // Without a space to break at, the word is cut before the letter that overflowed.
            // Otherwise the line ends at the last space: with letters 1 wide and room for 4, "ab
            // cd" overflows at d and becomes "ab" and "cd".
            result.splitsWord |= lastSpace == 0;
            if (lastSpace > 0) length = lastSpace;
            break;
        }

        // An empty line has no letters to measure, so it takes the size of the newline that ends
        // it.
        Line line{.letters = rest.first(length), .size = rest[0].size};
        for (size_t i = 0; i < length; ++i) {
            line.width += kerningAt(rest, i) + advanceOf(rest[i], style);
            line.size = std::max(line.size, rest[i].size);
        }
        result.extent = {std::max(result.extent.x, line.width), result.extent.y + heightOf(line, style)};
        result.lines.push_back(line);
        const bool endsAtBlank = length < rest.size() && (rest[length].code == U' ' || rest[length].code == U'\n');
        rest = rest.subspan(length + endsAtBlank);
    }
    return result;
}

bool fits(const Lines& lines, Vec2 box) {
    const auto within = [](float length, float room) { return room <= 0 || length <= room * kRoundingSlack; };
    return !lines.splitsWord && within(lines.extent.x, box.x) && within(lines.extent.y, box.y);
}

}  // namespace

TextLayout layOutText(const std::string& text, const TextStyle& style, Vec2 box) {
    const std::vector<PlacedLetter> fullSize = parseText(text, style);
    const float maxWidth = style.wraps && box.x > 0 ? box.x : kInfinity;
    std::vector<PlacedLetter> letters;
    Lines lines;
    for (float scale = 1;; scale -= kShrinkStep) {
        letters = fullSize;
        for (PlacedLetter& letter : letters) letter.size *= scale;
        lines = breakLines(letters, style, maxWidth);
        // Repeated subtraction leaves the scale slightly off, so half a step of tolerance makes
        // 0.5 the last of the eleven sizes tried.
        if (!style.shrinksToFit || fits(lines, box) || scale < kSmallestShrink + kShrinkStep / 2) break;
    }

    TextLayout layout{.text = text, .style = style, .box = box, .extent = lines.extent};
    // With a box 100 high, lines that take 40 and an alignment of 0.5, the top lies at 40 + 60 *
    // 0.5 = 70, leaving 30 above and below.
    float top = lines.extent.y + (box.y - lines.extent.y) * style.alignment.y;
    for (const Line& line : lines.lines) {
        // What line spacing adds is split evenly above and below the letters.
        const float leading = heightOf(line, style) - line.size * Font::kLineHeight;
        Vec2 pen{(box.x - line.width) * style.alignment.x, top - leading / 2 - line.size * Font::kAscent};
        for (size_t i = 0; PlacedLetter & letter : line.letters) {
            pen.x += kerningAt(line.letters, i++);
            letter.position = pen;
            layout.letters.push_back(letter);
            pen.x += advanceOf(letter, style);
        }
        top -= heightOf(line, style);
    }
    return layout;
}

}  // namespace vant::ui

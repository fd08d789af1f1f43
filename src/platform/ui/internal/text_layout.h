#pragma once

#include <optional>
#include <vector>

#include "platform/ui/label.h"

namespace vant {

struct PlacedLetter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    bool italic = false;
    /// Where markup gives one.
    std::optional<Color> color;
    /// Of the pen, from the bottom left of the box.
    Vec2 position{0};
};

/// A text broken into lines and placed in a box, with what it was made from.
struct TextLayout {
    std::string text;
    TextStyle style;
    Vec2 box;

    std::vector<PlacedLetter> letters;
    /// The room that the lines take.
    Vec2 extent{0};
};

namespace ui {

/// The letters of a text with its markup applied, not placed yet.
std::vector<PlacedLetter> parseText(std::string_view text, const TextStyle& style);
/// A box of no width does not wrap, and one of no height does not shrink the text to its height.
TextLayout layOutText(const std::string& text, const TextStyle& style, Vec2 box);

}  // namespace ui
}  // namespace vant

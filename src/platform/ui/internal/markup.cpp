/*
 * Turns UTF-8 text into a flat list of letters, each carrying its own size, weight, slant and
 * colour. parseText walks the code points and offers whatever stands between angle brackets to
 * OpenTags, which keeps the state of the open tags. Each letter takes its look from that state at
 * the moment it is added. Positions are not set here.
 */
#include "platform/parsing.h"
#include "platform/ui/internal/text_layout.h"
#include "platform/ui/utf8.h"

namespace vant::ui {

namespace {

constexpr float kLargestSizeFactor = 10;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", colors::white}, {"black", colors::black},     {"grey", colors::grey},          {"gray", colors::grey},
    {"red", colors::red},     {"green", colors::green},     {"blue", colors::blue},          {"yellow", colors::yellow},
    {"cyan", colors::cyan},   {"magenta", colors::magenta}, {"orange", Color::hex(0xffa500)}};

// Names match exactly, in lower case. No result makes the whole tag count as plain text.
std::optional<Color> parseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    return value.starts_with('#') ? parseHexColor(value.substr(1)) : std::nullopt;
}

// With a normal size of 20, "150%" gives 30, "12" gives 12 and "500" is held to 200.
std::optional<float> parseSize(std::string_view value, float normal) {
    const bool isRelative = value.ends_with('%');
    const auto number = parseNumber<float>(value.substr(0, value.size() - isRelative));
    // Written as a negation so that a NaN is refused along with zero and negative sizes.
    if (!number || !(*number > 0)) return {};
    return std::min(isRelative ? normal * *number / 100 : *number, normal * kLargestSizeFactor);
}

/// The tags that are open. One that is never closed lasts to the end, and closing one that is not open does nothing.
class OpenTags {
public:
    // The style is held by reference and must outlive this object.
    explicit OpenTags(const TextStyle& style) : style_(style) {}

    /// False for anything that is not a tag.
    bool apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") return count(bold_, tag);
        if (tag == "i" || tag == "/i") return count(italic_, tag);
        if (tag == "/color") return close(colors_);
        if (tag == "/size") return close(sizes_);
        if (tag.starts_with("color=")) return open(colors_, parseColor(valueOf(tag)));
        if (tag.starts_with("size=")) return open(sizes_, parseSize(valueOf(tag), style_.size));
        return false;
    }

    PlacedLetter letter(char32_t code) const {
        return {.code = style_.capitals ? toCapital(code) : code,
                .size = sizes_.empty() ? style_.size : sizes_.back(),
                .bold = style_.bold || bold_ > 0,
                .italic = italic_ > 0,
                .color = colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    // Gives red for both color=red and color="red". A lone quote is kept as part of the value.
    static std::string_view valueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }
    // The depth stops at zero, so a stray closing tag does not cancel a later opening one.
    static bool count(int& depth, std::string_view tag) {
        depth = std::max(0, depth + (tag.starts_with('/') ? -1 : 1));
        return true;
    }
    template <class T>
    static bool open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    const TextStyle& style_;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

std::vector<PlacedLetter> parseText(std::string_view text, const TextStyle& style) {
    const std::u32string codes = decodeUtf8(text);
    OpenTags tags(style);
    std::vector<PlacedLetter> letters;
    for (size_t i = 0; i < codes.size(); ++i) {
        char32_t code = codes[i] == U'\t' ? U' ' : codes[i];
        // Stopping at either bracket keeps a loose "<" as text: in "1 < 2 <b>" the search from the
        // first one meets another "<", so only the second starts a tag.
        const size_t end = style.rich && code == U'<' ? codes.find_first_of(U"<>", i + 1) : codes.npos;
        if (end != codes.npos && codes[end] == U'>') {
            const std::string tag = encodeUtf8(codes.substr(i + 1, end - i - 1));
            if (tag == "br" || tags.apply(tag)) {
                // A tag other than br leaves no letter behind. In "a<b>c" the index jumps from 1
                // to 3, and the next letter is a bold c.
                code = tag == "br" ? U'\n' : 0;
                i = end;
            }
        }
        // A line break is kept for the layout, while other unprintable codes are dropped.
        if (code == U'\n' || isPrintable(code)) letters.push_back(tags.letter(code));
    }
    return letters;
}

}  // namespace vant::ui

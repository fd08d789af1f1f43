#pragma once

#include <memory>
#include <unordered_map>

#include "platform/math.h"
#include "platform/renderer/forward.h"

namespace vant::ui {

/// How far a glyph's distance field reaches beyond its edge, in ems, and how much its value changes over an em.
constexpr float kFieldReach = 0.125f;
constexpr float kFieldPerEm = 0.5f / kFieldReach;

/// A glyph as a distance field.
struct GlyphPicture {
    /// Null for a blank.
    TexturePtr texture;
    Rect uv;
    /// In ems from the pen.
    Rect area;

    Vec2 uvAt(Vec2 point) const { return uv.origin + uv.size * (point - area.origin) / area.size; }
};

/// A typeface whose glyphs are measured and drawn when first asked for. Lengths are ems.
class Font {
public:
    static constexpr float kLineHeight = 1.25f;
    /// From the top of a line down to its baseline, chosen to centre capitals.
    static constexpr float kAscent = 0.99f;

    static Font& get(bool bold);

    float advance(char32_t code);
    /// What is added to the advance of `left` when `right` follows it; mostly zero or less.
    float kerning(char32_t left, char32_t right);
    const GlyphPicture& picture(char32_t code);

private:
    struct Face;

    explicit Font(const char* fileName);
    ~Font();
    GlyphPicture render(char32_t code);
    glm::ivec2 reserve(glm::ivec2 size);

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, float> kernings_;
    std::unordered_map<char32_t, GlyphPicture> pictures_;
    /// Glyphs fill the page in rows.
    TexturePtr page_;
    glm::ivec2 pen_{0};
    int rowHeight_ = 0;
};

}  // namespace vant::ui

/*
 * Draws text from the distance fields of the bold font's glyphs. A first pass over the text adds
 * up its width, which fixes the scale; a second moves a pen along, samples each glyph's rectangle
 * pixel by pixel and passes the cover to `plot`.
 */
#include "platform/materials/lettering.h"

#include "platform/renderer/texture.h"
#include "platform/ui/internal/font.h"

namespace vant {
namespace {

/// In ems.
constexpr float kCapitalHeight = 0.73f;

/// How far a point, in ems from the pen, lies inside the glyph.
float depthAt(const ui::GlyphPicture& glyph, Vec2 point) {
    const Vec2 uv = glyph.uvAt(point);
    // Texel centres lie at half steps, so taking off 0.5 leaves the lower neighbour in `low` and
    // the blend weights in the remainder.
    const Vec2 at = uv * glyph.texture->size() - 0.5f, low = glm::floor(at);
    const auto row = [&](int y) {
        const Image& field = glyph.texture->image();
        return lerp(field.pixel(int(low.x), y).a, field.pixel(int(low.x) + 1, y).a, at.x - low.x);
    };
    // The field is 0.5 on the outline, so the depth is negative outside it.
    return (lerp(row(int(low.y)), row(int(low.y) + 1), at.y - low.y) - 0.5f) / ui::kFieldPerEm;
}

}  // namespace

void letter(std::string_view text, const Rect& box, const std::function<void(int x, int y, float cover)>& plot) {
    ui::Font& font = ui::Font::get(true);
    float width = 0;
    for (const char character : text) width += font.advance(character);
    const Vec2 pixelsPerEm = box.size / Vec2(width, kCapitalHeight);

    Vec2 pen = box.origin;
    for (const char character : text) {
        const ui::GlyphPicture& glyph = font.picture(character);
        // A glyph's area may reach past the box, so `plot` has to check its own limits.
        const glm::ivec2 first = glm::round(pen + glyph.area.origin * pixelsPerEm);
        const glm::ivec2 end = glm::round(pen + glyph.area.max() * pixelsPerEm);
        for (int y = first.y; glyph.texture && y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const float depth = depthAt(glyph, (Vec2(x, y) + 0.5f - pen) / pixelsPerEm);
                // A pixel centred on the outline is half covered, and one half a pixel further in
                // is full.
                plot(x, y, clamp01(depth * std::max(pixelsPerEm.x, pixelsPerEm.y) + 0.5f));
            }
        }
        pen.x += font.advance(character) * pixelsPerEm.x;
    }
}

}  // namespace vant

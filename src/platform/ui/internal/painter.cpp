/*
 * Turns boxes, borders, pictures and text given in an object's own units into triangles on its
 * sheet. Shapes are built as coloured outlines by contour, joined by band where an edge must fade,
 * and sent through fill, which cuts them by the current limits and maps them to the sheet. Text
 * goes its own way, as one quad for each glyph. Both get their colours from shade, which applies
 * the node's brightness and opacity.
 */
#include "platform/ui/internal/painter.h"

#include "platform/ui/internal/font.h"
#include "platform/ui/internal/text_layout.h"

namespace vant::ui {

namespace {

constexpr float kInvisible = 1.0f / 255;
constexpr float kItalicSlant = 0.2f;
// In ems.
constexpr float kOutlineWidth = 0.07f;
constexpr float kShadowBlur = 0.05f;
constexpr Vec2 kShadowOffset{0.03f, -0.05f};
constexpr float kPlainGlyphMargin = 0.05f;

// Anticlockwise from the top right, to match the angles in contour, where corner 0 spans 0 to 90
// degrees and corner 1 spans 90 to 180.
constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};

FlatVertex between(const FlatVertex& a, const FlatVertex& b, float factor) {
    return {lerp(a.position, b.position, factor), lerp(a.uv, b.uv, factor), lerp(a.color, b.color, factor)};
}

// Keeps the part of a convex polygon on the inward side of a line. Where an edge crosses the line
// a vertex is blended in: depths of 3 and -1 put it 3 / 4 of the way along. Only the ratio counts,
// so `inward` need not have unit length.
std::vector<FlatVertex> cut(const std::vector<FlatVertex>& polygon, Vec2 point, Vec2 inward) {
    std::vector<FlatVertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const FlatVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = dot(from.position - point, inward), toDepth = dot(to.position - point, inward);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

// The first column of toSheet gives the sheet length of one local unit, so at a scale of 2 the
// feather is 0.25 units. The floor of 0.01 avoids dividing by zero for a collapsed object. The
// clip is set on the shared drawing, so a painter must finish before the next one is made for the
// same drawing.
Painter::Painter(FlatDrawing& drawing, const Node& node)
    : drawing_(drawing),
      placement_(node.placement),
      alpha_(node.inherited.alpha),
      brightness_(node.brightness),
      feather_(0.5f / std::max(length(Vec2(node.placement.toSheet[0])), 0.01f)) {
    drawing_.clip = node.clip;
}

Color Painter::shade(Color color) const {
    // Channels are held to 1 before and after brightening: at 1.3, 0.5 becomes 0.65 and 0.9
    // becomes 1.
    const Vec3 rgb = glm::min(glm::min(color.rgb(), Vec3(1)) * brightness_, Vec3(1));
    return {rgb.r, rgb.g, rgb.b, clamp01(color.a) * alpha_};
}

Color Painter::colorAt(Vec2 point, const Rect& area, const Paint& paint) const {
    const Vec2 fraction = (point - area.origin) / area.size;
    // `from` is at the left, or at the top, since y grows upwards.
    return lerp(shade(paint.from), shade(paint.to), paint.across ? fraction.x : 1 - fraction.y);
}

// The number of points depends on the radius and not on the inset, so outlines of one box at
// different insets pair up point by point, as band needs.
Painter::Polygon Painter::contour(const Rect& area, float radius, float inset, const Paint& paint,
                                  float opacity) const {
    constexpr int kMostSteps = 12;
    radius = std::min({radius, area.size.x / 2, area.size.y / 2});
    // With a radius of 16 and a feather of 0.5, the root of 32 gives 5 steps to a corner. A square
    // corner has 0 steps and so a single point.
    const int steps = radius > 0 ? std::clamp(int(std::sqrt(radius / feather_)), 2, kMostSteps) : 0;
    // An inset beyond the radius moves the centre along with it, so the arc shrinks to a point
    // instead of turning inside out: radius 4 and inset 6 leave a sharp corner.
    const float centreInset = std::max(radius, inset);

    Polygon points;
    for (size_t corner = 0; corner < kCorners.size(); ++corner) {
        const Vec2 centre = area.origin + centreInset + (area.size - 2 * centreInset) * kCorners[corner];
        for (int i = 0; i <= steps; ++i) {
            const float angle = (float(corner) + float(i) / float(std::max(steps, 1))) * kPi / 2;
            const Vec2 point = centre + Vec2(std::cos(angle), std::sin(angle)) * (centreInset - inset);
            const Color color = colorAt(point, area, paint);
            points.push_back({point, {}, color.withAlpha(color.a * opacity)});
        }
    }
    return points;
}

void Painter::fill(const FlatBrush& brush, Polygon polygon) {
    // Limits are in the object's units, so they are applied before the vertices move to the sheet.
    for (const Limit& limit : limits_) polygon = cut(polygon, limit.point, limit.inward);
    const auto shows = [](const FlatVertex& vertex) { return vertex.color.a >= kInvisible; };
    if (polygon.size() < 3 || std::ranges::none_of(polygon, shows)) return;

    for (FlatVertex& vertex : polygon) vertex.position = placement_.onSheet(vertex.position);
    // A zigzag across the shape gives fewer slivers than a fan, and slivers are slow to rasterise.
    std::vector<uint32_t> indices;
    // Five points give the triangles 0 1 4, 1 3 4 and 1 2 3. Low and high step in turn, and the
    // loop ends when they are neighbours.
    for (uint32_t low = 0, high = polygon.size() - 1; high - low >= 2;) {
        const bool advanceLow = (high - low) % 2 == 0;
        indices.insert(indices.end(), {low, advanceLow ? low + 1 : high - 1, high});
        advanceLow ? ++low : --high;
    }
    drawing_.addTriangles(brush, polygon, indices);
}

// Both outlines need the same number of points. Each pair of edges becomes a separate quad,
// because a ring is not convex and could not go through fill whole.
void Painter::band(const Polygon& outer, const Polygon& inner) {
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        fill({}, {outer[i], outer[next], inner[next], inner[i]});
    }
}

void Painter::box(const Rect& area, float radius, const Paint& paint) {
    if (area.size.x <= 0 || area.size.y <= 0) return;
    if (radius <= 0) return fill({}, contour(area, 0, 0, paint, 1));
    const Polygon inside = contour(area, radius, feather_, paint, 1);
    fill({}, inside);
    // The fade runs from one feather inside the edge to one feather outside, which centres it on
    // the true edge.
    band(contour(area, radius, -feather_, paint, 0), inside);
}

void Painter::border(const Rect& area, float radius, float width, Color color) {
    if (area.size.x <= 0 || area.size.y <= 0 || width <= 0) return;
    const auto at = [&](float inset, float opacity) { return contour(area, radius, inset, {color}, opacity); };
    // A square border has no fade, so it is kept at least one pixel wide.
    if (radius <= 0) return band(at(0, 1), at(std::max(width, 2 * feather_), 1));
    // Three rings: fading in, solid and fading out. With width 4 and feather 0.5 the solid one
    // runs from 0.5 to 3.5; with width 1 it has no thickness and only the fades remain.
    const Polygon outer = at(feather_, 1), inner = at(std::max(width - feather_, feather_), 1);
    band(at(-feather_, 0), outer);
    band(outer, inner);
    band(inner, at(std::max(width + feather_, 3 * feather_), 0));
}

// The texture must not be null, since its options are read. Each corner serves as its own texture
// coordinate.
void Painter::sprite(const Rect& area, const TexturePtr& texture, const Paint& paint) {
    if (area.size.x <= 0 || area.size.y <= 0) return;
    Polygon corners;
    for (Vec2 corner : kCorners) {
        const Vec2 point = area.origin + area.size * corner;
        corners.push_back({point, corner, colorAt(point, area, paint)});
    }
    fill({.texture = texture, .distanceField = texture->options().distanceField}, std::move(corners));
}

void Painter::text(const TextLayout& layout, Vec2 origin, Color color) {
    if (shade(color).a < kInvisible) return;
    constexpr float kBackingOpacity = 0.85f;
    const Color backing = colors::black.withAlpha(clamp01(color.a) * kBackingOpacity);
    if (layout.style.effect == TextEffect::Outline) {
        // Lowering the edge value widens the glyph: 0.5 - 0.07 * 4 = 0.22 lies 0.07 em outside the
        // real edge. Backings are drawn first so that the letters cover them.
        glyphs(layout, origin, {.distanceField = true, .edge = 0.5f - kOutlineWidth * kFieldPerEm}, backing, true);
    } else if (layout.style.effect == TextEffect::Shadow) {
        const float blur = kShadowBlur * kFieldPerEm;
        const FlatBrush brush{.distanceField = true, .edge = 0.5f - blur / 2, .softness = blur};
        glyphs(layout, origin + kShadowOffset * layout.style.size, brush, backing, true);
    }
    glyphs(layout, origin, {.distanceField = true}, color, false);
}

// The quads bypass fill, so limits from keepSide do not affect text.
void Painter::glyphs(const TextLayout& layout, Vec2 origin, FlatBrush brush, Color color, bool asBacking) {
    // Only a rim or a shadow needs the whole of the field around a glyph.
    const float trim = asBacking ? 0 : kFieldReach - kPlainGlyphMargin;
    for (const PlacedLetter& letter : layout.letters) {
        const GlyphPicture& glyph = Font::get(letter.bold).picture(letter.code);
        if (!glyph.texture) continue;
        brush.texture = glyph.texture;
        const Color own =
            letter.color && !asBacking ? letter.color->withAlpha(letter.color->a * clamp01(color.a)) : color;

        std::array<FlatVertex, 4> quad;
        for (size_t i = 0; i < quad.size(); ++i) {
            Vec2 point = glyph.area.origin + trim + (glyph.area.size - 2 * trim) * kCorners[i];
            const Vec2 uv = glyph.uvAt(point);
            // Done after the texture coordinate is taken, so the picture leans with the quad. The
            // baseline stays put, and a point 0.5 em above it moves 0.1 em to the right.
            if (letter.italic) point.x += point.y * kItalicSlant;
            quad[i] = {placement_.onSheet(origin + letter.position + point * letter.size), uv, shade(own)};
        }
        drawing_.addQuad(brush, quad);
    }
}

}  // namespace vant::ui

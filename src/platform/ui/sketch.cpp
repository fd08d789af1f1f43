/*
 * Collects strokes and turns them into a texture that stores distances to the nearest edge instead
 * of plain coverage. All shapes end up as lists of points with a radius, so a single distance
 * function serves them all. The sprite goes through the strokes in the order they were added,
 * which is what lets a later one draw or rub out over an earlier one.
 */
#include "platform/ui/sketch.h"

#include "platform/renderer/texture.h"

namespace vant {

namespace {

constexpr float kGridSide = 24;
constexpr int kPixels = 64;
/// How far the distance field reaches to either side of an edge, in grid units.
constexpr float kFieldReach = 2;
constexpr float kDegreesPerSegment = 15;

}  // namespace

Sketch& Sketch::pen(float width) {
    radius_ = width / 2;
    return *this;
}

Sketch& Sketch::erasing(bool on) {
    erasing_ = on;
    return *this;
}

Sketch& Sketch::line(Points points) {
    // Copies the pen's state, so a later pen() or erasing() leaves this stroke alone.
    strokes_.push_back({std::move(points), radius_, false, erasing_});
    return *this;
}

Sketch& Sketch::loop(Points points) {
    // Needs at least one point.
    points.push_back(points.front());
    return line(std::move(points));
}

Sketch& Sketch::shape(Points points) {
    loop(std::move(points)).strokes_.back().filled = true;
    return *this;
}

Sketch& Sketch::disc(Vec2 centre, float radius) {
    // A line of no length is a dot, whose rounding makes the disc.
    line({centre, centre}).strokes_.back().radius = radius;
    return *this;
}

Sketch& Sketch::arc(Vec2 centre, float radius, float from, float to) {
    // A ring of 360 degrees gets 24 segments and an arc of 20 gets 2.
    const int segments = std::max(1, int(std::ceil(std::abs(to - from) / kDegreesPerSegment)));
    Points points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = radians(lerp(from, to, float(i) / float(segments)));
        // As y runs down, 0 degrees gives (0, -1), the top, and 90 gives (1, 0), the right.
        points.push_back(centre + Vec2(std::sin(angle), -std::cos(angle)) * radius);
    }
    return line(std::move(points));
}

float Sketch::Stroke::distanceTo(Vec2 point) const {
    float nearestSquared = kInfinity;
    bool inside = false;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 edge = points[i] - points[i - 1], offset = point - points[i - 1];
        // Clamping to the ends of the edge is what rounds caps and corners. An edge of no length
        // is handled apart, as it would divide by zero.
        const Vec2 away = edge == Vec2(0) ? offset : offset - edge * clamp01(dot(offset, edge) / dot(edge, edge));
        nearestSquared = std::min(nearestSquared, dot(away, away));
        // Counts the edges to the right of the point; an odd number means inside. A level edge
        // never spans the row, so the division below is by a nonzero height, and a corner between
        // two rising edges counts once.
        const bool spansRow = (offset.y < 0) != (offset.y < edge.y);
        if (spansRow && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    }
    return std::sqrt(nearestSquared) * (filled && inside ? -1 : 1) - radius;
}

TexturePtr Sketch::sprite() const {
    Image image(kPixels, kPixels, colors::clear, Image::Format::Alpha);
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            // Takes the middle of each pixel and turns the picture over, so that row 0 holds the
            // bottom of the drawing.
            const Vec2 point = Vec2(x + 0.5f, kPixels - y - 0.5f) * (kGridSide / kPixels);
            float gap = kInfinity;
            for (const Stroke& stroke : strokes_) {
                const float own = stroke.distanceTo(point);
                // The minimum joins a stroke to what is there; the maximum with the negated
                // distance cuts it out.
                gap = stroke.erases ? std::max(gap, -own) : std::min(gap, own);
            }
            // The edge lies at 0.5: a gap of 1 outside gives 0.25, and 2 inside gives 1.
            image.setPixel(x, y, colors::white.withAlpha(0.5f - gap / (2 * kFieldReach)));
        }
    }
    return makeTexture(std::move(image), {.repeats = false, .mipMaps = false, .distanceField = true});
}

}  // namespace vant

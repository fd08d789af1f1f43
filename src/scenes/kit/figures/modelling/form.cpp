/*
 * Treats a body part as a stack of horizontal outlines and blends between neighbours to find
 * points on its surface. Closed bands go round an outline by angle, while patches, strokes and
 * spots are placed on the front by sideways distance; both end as rows of points that are lofted
 * into a mesh. A form needs at least two slices in rising order, because the lookups walk them as
 * stored.
 */
#include "scenes/kit/figures/modelling/form.h"

namespace vant {
namespace {

// Passed to loft where band() passes the middle of the form, since a piece on the front encloses
// no middle of its own.
constexpr Vec3 kFarBehind{0, 0, -100};

// pow of a negative number with a fractional exponent is NaN, so the sign is set aside and put
// back.
float signedPower(float value, float power) { return std::copysign(std::pow(std::abs(value), power), value); }

}  // namespace

// Works on each channel, rounds down and stops at 255: 0xc22a2a times 1.35 gives 255, 56 and 56.
// The factor must not be negative.
uint32_t shaded(uint32_t rgb, float factor) {
    uint32_t result = 0;
    for (int shift : {0, 8, 16}) result |= std::min(255u, uint32_t(float(rgb >> shift & 255) * factor)) << shift;
    return result;
}

Form Form::round(const std::vector<Vec2>& profile) {
    std::vector<Slice> slices;
    for (Vec2 point : profile) slices.push_back({point.x, point.y, point.y, -point.y});
    return Form(std::move(slices));
}

Form::Slice Form::at(float y) const {
    // Starts at 1 so that there is a slice below, and stops at the last so that heights past the
    // top still use the final pair. For slices at 0, 0.1 and 0.2, a height of 0.15 blends the
    // upper two half and half.
    size_t above = 1;
    while (above + 1 < slices_.size() && slices_[above].y < y) ++above;
    const Slice& low = slices_[above - 1];
    const Slice& high = slices_[above];
    const float share = inverseLerp(low.y, high.y, y);
    return {y, lerp(low.halfWidth, high.halfWidth, share), lerp(low.front, high.front, share),
            lerp(low.back, high.back, share)};
}

// Angle 0 points ahead and 90 to positive x. A squareness of 2 gives an ellipse and more fills the
// corners: at 45 degrees, 2.4 reaches 0.749 of the half width where an ellipse reaches 0.707.
Vec3 Form::around(float y, float angle, float lift) const {
    const Slice slice = at(y);
    const float across = signedPower(std::sin(radians(angle)), 2 / squareness_);
    const float ahead = signedPower(std::cos(radians(angle)), 2 / squareness_);
    return {across * (slice.halfWidth + lift), y,
            (slice.front + slice.back) / 2 + ahead * ((slice.front - slice.back) / 2 + lift)};
}

Vec3 Form::front(float x, float y, float lift) const {
    const Slice slice = at(y);
    // Solves the outline for depth at a given x. With a squareness of 2, no lift and a half width
    // of 0.1, x = 0.06 gives 0.6 across and 0.8 ahead. Beyond the edge the clamp keeps the root
    // real and the depth stays at the middle.
    const float across = clamp01(std::abs(x) / (slice.halfWidth + lift));
    const float ahead = std::pow(1 - std::pow(across, squareness_), 1 / squareness_);
    return {x, y, (slice.front + slice.back) / 2 + ahead * ((slice.front - slice.back) / 2 + lift)};
}

std::vector<float> Form::levels(float from, float to) const {
    std::vector<float> heights{from};
    for (const Slice& slice : slices_) {
        // Adds the slices in between so that the mesh bends where the form does. Strict
        // comparisons avoid a doubled row when an end falls on a slice.
        if (slice.y > from && slice.y < to) heights.push_back(slice.y);
    }
    heights.push_back(to);
    return heights;
}

void Form::band(Shapes& shapes, float from, float to, int sides, float lift) const {
    std::vector<std::vector<Vec3>> rings;
    for (float y : levels(from, to)) {
        rings.emplace_back();
        for (int side = 0; side < sides; ++side) rings.back().push_back(around(y, 360.0f * side / sides, lift));
    }
    const Slice middle = at((from + to) / 2);
    shapes.loft(rings, {0, middle.y, (middle.front + middle.back) / 2});
}

void Form::patch(Shapes& shapes, const std::vector<Row>& rows, float lift) const {
    constexpr float kWidestColumn = 0.03f;
    int columns = 1;
    // The widest row sets the number of columns for all of them, so every line has equally many
    // points to join: a width of 0.07 gives 3.
    for (const Row& row : rows) columns = std::max(columns, int(std::ceil((row.right - row.left) / kWidestColumn)));

    std::vector<std::vector<Vec2>> lines;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // The previous pair of rows ended on the height where this one begins, so that line is
        // dropped before it is added again.
        if (i > 0) lines.pop_back();
        for (float y : levels(rows[i].y, rows[i + 1].y)) {
            const float share = inverseLerp(rows[i].y, rows[i + 1].y, y);
            const float left = lerp(rows[i].left, rows[i + 1].left, share);
            const float right = lerp(rows[i].right, rows[i + 1].right, share);
            lines.emplace_back();
            for (int step = 0; step <= columns; ++step)
                lines.back().emplace_back(lerp(left, right, 1.0f * step / columns), y);
        }
    }
    strip(shapes, lines, lift);
}

void Form::strip(Shapes& shapes, const std::vector<std::vector<Vec2>>& lines, float lift) const {
    std::vector<std::vector<Vec3>> rows;
    for (const std::vector<Vec2>& line : lines) {
        rows.emplace_back();
        for (Vec2 point : line) rows.back().push_back(front(point.x, point.y, lift));
    }
    shapes.loft(rows, kFarBehind, false);
}

void Form::stroke(Shapes& shapes, const std::vector<Vec2>& points, float thickness, float lift) const {
    std::vector<std::vector<Vec2>> edges(2);
    for (size_t i = 0; i < points.size(); ++i) {
        // Inner points take their direction from both neighbours, so the edges stay joined at
        // corners; end points use the one they have. Neighbouring points must differ, or there is
        // no direction.
        const Vec2 along = normalized(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        const Vec2 aside = Vec2(-along.y, along.x) * (thickness / 2);
        edges[0].push_back(points[i] - aside);
        edges[1].push_back(points[i] + aside);
    }
    strip(shapes, edges, lift);
}

void Form::spot(Shapes& shapes, Vec2 center, Vec2 radii, float lift, float hole) const {
    constexpr int kSides = 10;
    std::vector<std::vector<Vec3>> rings(2);
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2 * kPi * side / kSides;
        const Vec2 out = Vec2(std::cos(angle), std::sin(angle)) * radii;
        // The hole is a share of the radii: 0 draws the inner ring together into the centre for a
        // full disc, 0.5 leaves a ring half as wide as its radius.
        rings[0].push_back(front(center.x + out.x * hole, center.y + out.y * hole, lift));
        rings[1].push_back(front(center.x + out.x, center.y + out.y, lift));
    }
    shapes.loft(rings, kFarBehind);
}

}  // namespace vant

/*
 * Turns flat-sided solids and single flat pieces into four-cornered faces appended to faces_. A
 * placed shape is first built around its own origin, then transformSince moves just the faces
 * added after the count remembered at the start. addFlatFace gives a piece one normal and
 * projected texture coordinates, while bevels, quads and discs hand addFace corners with their
 * own. A triangle travels as a face whose third corner is repeated. Builders need not care about
 * winding, because addFace turns each face to agree with its normals.
 */
#include "platform/shapes.h"

namespace vant {
namespace {

/// Projects along the axis that the face looks down most, so that textures stand upright on sides.
Vec2 metresOn(Vec3 point, Vec3 facing) {
    // The y axis wins only when strictly largest, and a tie between x and z falls to the last
    // line. The sign of the facing mirrors the horizontal coordinate, so that opposite sides, each
    // seen from outside, run the texture the same way.
    const Vec3 weight = glm::abs(facing);
    if (weight.y > weight.x && weight.y > weight.z) return {point.x, point.z};
    if (weight.x > weight.z) return {facing.x > 0 ? point.z : -point.z, point.y};
    return {facing.z > 0 ? -point.x : point.x, point.y};
}

// Twice the signed area of the triangle: positive when a, b, c run anticlockwise, zero when they
// lie on one line. (0,0), (1,0), (0,1) gives 1.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Vec2> anticlockwise(std::vector<Vec2> outline) {
    float area = 0;
    // Triangles fanned out from the first point sum to twice the signed area even for a concave
    // outline, since the parts outside it cancel.
    for (size_t i = 1; i + 1 < outline.size(); ++i) area += turn(outline[0], outline[i], outline[i + 1]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Cuts corners off an anticlockwise outline until none is left.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // `refused` counts the corners rejected in a row. Once it reaches the number left, a whole
    // round has found nothing to cut, so an outline that crosses itself ends with fewer triangles
    // instead of looping for ever.
    for (size_t i = 0, refused = 0; outline.size() >= 3 && refused < outline.size();) {
        const size_t count = outline.size();
        i %= count;
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        const auto isInside = [&](Vec2 p) {
            // Points are compared by value, so a repeat of one of the three corners does not block
            // the cut. A point on an edge counts as inside.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        if (turn(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) {
            ++i, ++refused;
            continue;
        }
        triangles.push_back({a, b, c});
        // The index stays put, as the next corner has moved into this place. It may now be past
        // the end, which the modulo above wraps.
        outline.erase(outline.begin() + i);
        refused = 0;
    }
    return triangles;
}

}  // namespace

void Shapes::addFlatFace(std::array<Vec3, 4> points, Vec3 outwards) {
    // The cross product of the diagonals is twice the area vector, also when the last point
    // repeats the third. Only the sign of its dot product with `outwards` counts, so that vector
    // needs no unit length. An area of exactly zero has no direction and is dropped before
    // normalizing.
    const Vec3 area = cross(points[2] - points[0], points[3] - points[1]);
    if (area == Vec3(0)) return;
    const Vec3 normal = glm::normalize(dot(area, outwards) < 0 ? -area : area);
    std::array<Corner, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = {points[i], normal, metresOn(points[i], normal)};
    addFace(corners);
}

Shapes& Shapes::box(const Placement& at, Vec3 size, float bevel) {
    return taperedBox(at, size, {size.x, size.z}, bevel);
}

Shapes& Shapes::taperedBox(const Placement& at, Vec3 size, Vec2 topSize, float bevel, Vec2 topShift) {
    const size_t first = faces_.size();
    // Staying below half the shortest side keeps opposite bevels from meeting. The top size takes
    // no part in this, so `point` also stops its half widths at zero.
    bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));

    // The point where the side across `axis` meets the box's corner `sign`, drawn in by the bevel.
    const auto point = [&](Vec3 sign, int axis) {
        // `rise` goes from 0 at the bottom to 1 at the top and blends both width and shift. For a
        // 2 by 2 by 2 box with a bevel of 0.1, the corner (1, 1, 1) becomes (1, 0.9, 0.9) on the x
        // side and (0.9, 1, 0.9) on the y side.
        const float y = sign.y * (size.y / 2 - (axis == 1 ? 0 : bevel));
        const float rise = size.y > 0 ? y / size.y + 0.5f : 0;
        const Vec2 inset{axis == 0 ? 0 : bevel, axis == 2 ? 0 : bevel};
        const Vec2 half = glm::max(lerp(Vec2(size.x, size.z), topSize, rise) / 2.0f - inset, Vec2(0));
        return Vec3(sign.x * half.x + topShift.x * rise, y, sign.z * half.y + topShift.y * rise);
    };
    const auto sidePoints = [&](int axis, float side) {
        std::array<Vec3, 4> points;
        for (int i = 0; i < 4; ++i) {
            Vec3 sign;
            // The signs on the two other axes run (-1,-1), (-1,1), (1,1), (1,-1), which walks
            // round the side without crossing it.
            sign[axis] = side, sign[(axis + 1) % 3] = i < 2 ? -1 : 1, sign[(axis + 2) % 3] = i % 3 == 0 ? -1 : 1;
            points[i] = point(sign, axis);
        }
        return points;
    };
    // A matrix built from one number has it on the diagonal, so the column is the unit axis times
    // `side`.
    const auto axisVector = [](int axis, float side) { return glm::mat3(side)[axis]; };
    // Bevel corners take the normal of the side they touch, so that light blends across the bevel.
    // `textureAxis` is the same for all corners of one bevel face, which keeps them in a single
    // projection.
    const auto corner = [&](Vec3 sign, int axis, int textureAxis) {
        const std::array<Vec3, 4> side = sidePoints(axis, sign[axis]);
        const Vec3 area = cross(side[2] - side[0], side[3] - side[1]), outwards = axisVector(axis, sign[axis]);
        const Vec3 normal = area == Vec3(0) ? outwards : glm::normalize(dot(area, outwards) < 0 ? -area : area);
        const Vec3 position = point(sign, axis);
        return Corner{position, normal, metresOn(position, axisVector(textureAxis, sign[textureAxis]))};
    };

    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) addFlatFace(sidePoints(axis, side), axisVector(axis, side));
    }
    for (int index = 0; bevel > 0 && index < 8; ++index) {
        const Vec3 sign{index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1};
        addFace({corner(sign, 0, 0), corner(sign, 1, 0), corner(sign, 2, 0), corner(sign, 2, 0)});
        for (int along = 0; along < 3; ++along) {
            // Starting edges only from their negative end makes each of the 12 once, where 8
            // corners with 3 edges each would make them twice.
            if (sign[along] > 0) continue;
            const Vec3 end = sign + axisVector(along, 2);
            const int a = (along + 1) % 3, b = (along + 2) % 3;
            addFace({corner(sign, a, a), corner(end, a, a), corner(end, b, a), corner(sign, b, a)});
        }
    }
    return transformSince(first, at.matrix());
}

Shapes& Shapes::extrude(const Placement& at, const std::vector<Vec2>& outline, float depth) {
    const size_t first = faces_.size();
    const std::vector<Vec2> points = anticlockwise(outline);
    const float half = depth / 2;
    for (const auto& [a, b, c] : triangulate(points)) {
        addFlatFace({Vec3(a, -half), Vec3(b, -half), Vec3(c, -half), Vec3(c, -half)}, kBack);
        addFlatFace({Vec3(a, half), Vec3(b, half), Vec3(c, half), Vec3(c, half)}, kForward);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // In an anticlockwise outline the outside lies to the right of each edge: from (0,0) to
        // (1,0) this gives (0,-1).
        addFlatFace({Vec3(a, -half), Vec3(a, half), Vec3(b, half), Vec3(b, -half)}, {b.y - a.y, a.x - b.x, 0});
    }
    return transformSince(first, at.matrix());
}

Shapes& Shapes::quad(const Placement& at, Vec2 size) {
    const size_t first = faces_.size();
    const auto corner = [&](Vec2 uv) { return Corner{Vec3((uv - 0.5f) * size, 0), kBack, uv}; };
    addFace({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    return transformSince(first, at.matrix());
}

Shapes& Shapes::disc(const Placement& at, float radius) {
    const size_t first = faces_.size();
    const auto rim = [&](int index) {
        // Each face spans two triangles of a fan from corner 0. With an odd count the last face
        // asks for one corner too many, and the clamp repeats the last one to make a triangle: 5
        // sides give 0,1,2,3 and 0,3,4,4.
        const float angle = 2 * kPi * float(std::min(index, sides_ - 1)) / float(sides_);
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        return Corner{Vec3(direction * radius, 0), kBack, direction * 0.5f + 0.5f};
    };
    for (int i = 1; i + 1 < sides_; i += 2) addFace({rim(0), rim(i), rim(i + 1), rim(i + 2)});
    return transformSince(first, at.matrix());
}

Shapes& Shapes::polygon(const std::vector<Vec3>& points) {
    if (points.size() < 3) return *this;
    // With three points the last equals the third, which makes a triangle. The order of the first
    // three decides which way the face looks.
    addFlatFace({points[0], points[1], points[2], points.back()}, cross(points[1] - points[0], points[2] - points[0]));
    return *this;
}

}  // namespace vant

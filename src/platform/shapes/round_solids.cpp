/*
 * Makes round solids by sweeping rings of corners and joining them into skins. Most upright shapes
 * reduce to a profile of radius and height that lathe spins round the y axis, while rings that
 * follow a curve are built directly. Profiles must run from bottom to top with the outside on
 * their right, because normals are derived from that direction. The side count sets how fine the
 * result is, and placement comes last through transformSince.
 */
#include "platform/shapes.h"

namespace vant {
namespace {

/// A profile that bends by more than about 50 degrees has an edge there.
constexpr float kSmoothCosine = 0.64f;

Vec2 onCircle(float angle) { return {std::sin(angle), std::cos(angle)}; }

/// Adds the part of a circle between two latitudes, in radians, to a lathe's profile.
void addArc(std::vector<Vec2>& profile, float height, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float latitude = lerp(from, to, float(i) / float(steps));
        // The cosine of a rounded quarter turn is not exactly zero, and lathe tests for a radius
        // of exactly zero to recognise a point on the axis.
        const bool isPole = std::abs(latitude) > kPi / 2 - 1e-4f;
        profile.emplace_back(isPole ? 0 : radius * std::cos(latitude), height + radius * std::sin(latitude));
    }
}

}  // namespace

Shapes& Shapes::lathe(const Placement& at, const std::vector<Vec2>& profile) {
    const size_t first = faces_.size();
    std::vector<Vec2> points = profile;
    // Neighbours that coincide would give a stretch of no length, whose direction cannot be
    // normalized. Callers rely on this merging, such as a cylinder without bevel or a cone with a
    // sharp tip.
    points.erase(std::unique(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return distance(a, b) < 1e-6f; }),
                 points.end());
    float widest = 0;
    for (const Vec2& point : points) widest = std::max(widest, point.x);

    const auto stretchNormal = [&](size_t i) {
        const Vec2 along = glm::normalize(points[i + 1] - points[i]);
        // Turns the direction a quarter to the right: upwards (0,1) gives outwards (1,0), and
        // inwards (-1,0) along a top gives up (0,1).
        return Vec2(along.y, -along.x);
    };
    // Each stretch asks for its own two rings. At a gentle bend both neighbours compute the same
    // averaged normal and look smooth; at a sharp one each keeps its own, which leaves an edge. A
    // 45 degree bevel has a cosine of 0.71 and is smoothed.
    const auto ring = [&](size_t index, size_t stretch) {
        const Vec2 point = points[index], own = stretchNormal(stretch);
        Vec2 normal = own;
        if (index > 0 && index + 1 < points.size()) {
            const Vec2 before = stretchNormal(index - 1), after = stretchNormal(index);
            if (dot(before, after) > kSmoothCosine) normal = glm::normalize(before + after);
        } else if (point.x == 0 && std::abs(own.y) > 0.85f) {
            // A nearly level end on the axis gets one straight normal, so that a dome has no star
            // at its pole. The steeper tip of a cone keeps its slanted normals.
            normal = {0, glm::sign(own.y)};
        }
        std::vector<Corner> corners;
        for (int i = 0; i <= sides_; ++i) {
            // The half step turns flat walls towards the axes: with 4 sides the corners stand at
            // 45 degrees. The modulo gives the extra last corner exactly the first one's position,
            // while its texture coordinate runs on.
            const Vec2 out = onCircle(2 * kPi * (float(i % sides_) + 0.5f) / float(sides_));
            const Vec2 aroundUv{-2 * kPi * widest * float(i) / float(sides_), point.y};
            corners.push_back({{out.x * point.x, point.y, out.y * point.x},
                               {out.x * normal.x, normal.y, out.y * normal.x},
                               std::abs(own.y) > 0.85f ? out * point.x : aroundUv});
        }
        return corners;
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const std::vector<Corner> low = ring(i, i), high = ring(i + 1, i);
        const bool isFlatCap = points[i].y == points[i + 1].y && std::min(points[i].x, points[i + 1].x) == 0;
        if (!isFlatCap) {
            addSkin({low, high});
            continue;
        }
        // A flat cap is fanned across its rim, without a centre point. Its normals are set
        // straight because the ring may carry ones blended with the bevel. The rim's extra corner
        // is left out by the clamp to `sides_ - 1`.
        std::vector<Corner> rim = points[i].x > 0 ? low : high;
        for (Corner& corner : rim) corner.normal = {0, stretchNormal(i).y, 0};
        for (int k = 1; k + 1 < sides_; k += 2) addFace({rim[0], rim[k], rim[k + 1], rim[std::min(k + 2, sides_ - 1)]});
    }
    return transformSince(first, at.matrix());
}

Shapes& Shapes::cylinder(const Placement& at, float radius, float height, float bevel) {
    const float half = height / 2;
    // At these limits profile points coincide and lathe merges them, but the profile never doubles
    // back on itself.
    bevel = std::min({bevel, half, radius});
    return lathe(at, {{0, -half},
                      {radius - bevel, -half},
                      {radius, bevel - half},
                      {radius, half - bevel},
                      {radius - bevel, half},
                      {0, half}});
}

Shapes& Shapes::cone(const Placement& at, float radius, float height, float topRadius) {
    return lathe(at, {{0, -height / 2}, {radius, -height / 2}, {topRadius, height / 2}, {0, height / 2}});
}

Shapes& Shapes::ellipsoid(const Placement& at, Vec3 radii) {
    const float widest = std::max({radii.x, radii.y, radii.z});
    std::vector<Vec2> profile;
    addArc(profile, 0, widest, -kPi / 2, kPi / 2, std::max(sides_ / 2 + 1, 4));
    Placement stretched = at;
    // A ball of the largest radius is shrunk along the other axes, so at least one radius must be
    // above zero. transformSince corrects the normals for the uneven scale.
    stretched.scale *= radii / widest;
    return lathe(stretched, profile);
}

Shapes& Shapes::capsule(const Placement& at, float radius, float height) {
    // The height includes both round ends. When it is no more than twice the radius both ends
    // coincide and limb makes a ball.
    const Vec3 end = kUp * std::max(height / 2 - radius, 0.0f);
    return group(at, [&] { limb(-end, end, radius, radius); });
}

Shapes& Shapes::limb(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const float span = distance(from, to);
    // Here one ball holds the other, so only the larger is drawn. It also keeps the arcsine below
    // within its range.
    if (span <= std::abs(fromRadius - toRadius) + 1e-5f) {
        return fromRadius > toRadius ? sphere(from, fromRadius) : sphere(to, toRadius);
    }
    // The latitude at which one straight line touches both balls. Radii 0.3 and 0.1 at a distance
    // of 0.4 give asin(0.5), 30 degrees: the first ball is drawn up to there, the second from
    // there on, and the stretch between joins them smoothly.
    const float tangent = std::asin((fromRadius - toRadius) / span);
    const int steps = std::max(sides_ / 4, 2);
    std::vector<Vec2> profile;
    addArc(profile, 0, fromRadius, -kPi / 2, tangent, steps);
    addArc(profile, span, toRadius, tangent, kPi / 2, steps);
    return lathe(Pose{from, rotationBetween(kUp, to - from)}, profile);
}

Shapes& Shapes::torus(const Placement& at, float radius, float thickRadius, float arc) {
    const size_t first = faces_.size();
    // `arc` is in degrees and takes its share of the steps: 16 sides and 90 degrees give 6. A part
    // of a ring stays open at its ends.
    const int steps = std::max(int(std::ceil(1.5f * float(sides_) * arc / 360)), 2), round = std::max(sides_ / 2, 4);
    std::vector<std::vector<Corner>> rings(steps + 1);
    for (int step = 0; step <= steps; ++step) {
        const float angle = radians(arc) * float(step) / float(steps);
        const Vec3 out{std::sin(angle), 0, std::cos(angle)};
        for (int i = 0; i <= round; ++i) {
            const float twist = 2 * kPi * float(i) / float(round);
            const Vec3 normal = out * std::cos(twist) + kUp * std::sin(twist);
            rings[step].push_back({out * radius + normal * thickRadius, normal, {angle * radius, twist * thickRadius}});
        }
    }
    addSkin(rings);
    return transformSince(first, at.matrix());
}

Shapes& Shapes::tube(const std::vector<Vec3>& points, float radius, float endRadius) {
    if (points.size() < 2) return *this;
    const size_t last = points.size() - 1;
    std::vector<std::vector<Corner>> rings(points.size());
    Vec3 heading = normalized(points[1] - points[0]);
    // The frame's up axis follows the heading. Turning it at each point by the shortest rotation,
    // rather than building it anew, keeps the corners of successive rings in line without a twist.
    Quat frame = rotationBetween(kUp, heading);
    float travelled = 0;
    for (size_t index = 0; index <= last; ++index) {
        const Vec3 onward = index < last ? normalized(points[index + 1] - points[index]) : heading;
        const Vec3 mitre = normalized(heading + onward);
        const float thickness = endRadius < 0 ? radius : lerp(radius, endRadius, float(index) / float(last));
        for (int i = 0; i <= sides_; ++i) {
            const float angle = 2 * kPi * float(i) / float(sides_);
            const Vec3 out = frame * Vec3(std::sin(angle), 0, std::cos(angle));
            // Sliding along the pipe onto the mitre keeps its thickness round a bend.
            const Vec3 offset = out - heading * dot(out, mitre) / std::max(dot(heading, mitre), 0.3f);
            rings[index].push_back(
                {points[index] + offset * thickness, normalized(offset), {angle * radius, travelled}});
        }
        // This must follow the ring, which needs the frame and heading of the incoming piece.
        frame = rotationBetween(heading, onward) * frame;
        heading = onward;
        if (index < last) travelled += distance(points[index], points[index + 1]);
    }
    addSkin(rings);

    const auto cap = [&](const std::vector<Corner>& rim, Vec3 outwards) {
        for (int i = 1; i + 1 < sides_; i += 2) {
            addFlatFace(
                {rim[0].position, rim[i].position, rim[i + 1].position, rim[std::min(i + 2, sides_ - 1)].position},
                outwards);
        }
    };
    cap(rings.front(), points[0] - points[1]);
    cap(rings.back(), heading);
    return *this;
}

}  // namespace vant

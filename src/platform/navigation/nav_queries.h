#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math.h"

namespace vant {

/// A set of the areas 0 to 15: bit n stands for area n. Plain ground is area 0.
using AreaMask = uint32_t;
constexpr AreaMask kAllAreas = ~0u;
constexpr AreaMask maskOfArea(int area) { return 1u << area; }

/// How far off the mesh the ends of a path may be, in metres.
constexpr float kPathEndReach = 2;

enum class PathStatus {
    Complete,
    Partial,  ///< It ends as near to its goal as one can get.
    Invalid,  ///< One of its ends is nowhere near the mesh.
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    /// From start to end; none when it is invalid.
    std::vector<Vec3> corners;

    float length() const;
};

struct NavPoint {
    Vec3 position;
    float distance = 0;  ///< From the point that was asked about.
    AreaMask areaMask = 0;
};

NavPath findPath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);
/// The nearest point of the mesh. Ground below counts as nearer than ground above or aside, so that somebody's chest
/// is over the floor that he stands on.
std::optional<NavPoint> nearestNavPoint(Vec3 point, float maxDistance, AreaMask areas = kAllAreas);
/// The nearest point of the mesh's border, from a point on or near the mesh.
std::optional<NavPoint> nearestNavEdge(Vec3 point, AreaMask areas = kAllAreas);

}  // namespace vant

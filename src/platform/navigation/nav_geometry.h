#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math.h"

namespace vant {

/// In place of an area: it blocks, and nobody walks on it. Furniture should be, so that a path to something that stands
/// on a table ends beside the table.
constexpr int kNotWalkable = -1;

/// An upright box that gives its area to the ground inside it.
struct NavVolume {
    Vec3 center;
    Vec3 size;
    float yaw = 0;
    int area = 0;
};

/// The shape of a level in world space, and the size of those who walk it.
struct NavGeometry {
    float agentRadius = 0.3f;
    float agentHeight = 1.7f;
    /// The headroom that is enough on any area but 0: those are where one may have to crouch.
    float crouchHeight = 0.8f;
    float stepHeight = 0.3f;
    float slopeLimit = 48;

    std::vector<Vec3> positions;
    /// Three for each triangle, wound either way.
    std::vector<uint32_t> indices;
    /// One for each triangle.
    std::vector<int> areas;
    std::vector<NavVolume> volumes;

    void addTriangles(std::span<const Vec3> corners, std::span<const uint32_t> cornerIndices, int area = 0,
                      const Mat4& toWorld = Mat4(1));
    /// Unlike bare triangles, an upright box is solid: the floor inside it is not walkable.
    void addBox(Vec3 center, Vec3 size, Quat rotation = {}, int area = 0);
};

/// The slow half of making a navigation mesh. The result is plain bytes, which the build can keep in a file.
std::vector<uint8_t> bakeNavigation(const NavGeometry& geometry);

}  // namespace vant

/*
 * Gathers a level's shape as one list of triangles in world space, plus the volumes that make
 * upright boxes solid.
 */
#include "platform/navigation/nav_geometry.h"

namespace vant {

void NavGeometry::addTriangles(std::span<const Vec3> corners, std::span<const uint32_t> cornerIndices, int area,
                               const Mat4& toWorld) {
    // Indices count from the caller's own first corner, so they are shifted: after one box of 8
    // corners, index 4 becomes 12.
    const auto first = uint32_t(positions.size());
    for (const Vec3& corner : corners) positions.emplace_back(toWorld * Vec4(corner, 1));
    for (const uint32_t index : cornerIndices) indices.push_back(first + index);
    areas.insert(areas.end(), cornerIndices.size() / 3, area);
}

void NavGeometry::addBox(Vec3 center, Vec3 size, Quat rotation, int area) {
    static constexpr Vec3 kCorners[] = {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1},
                                        {-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1}};
    static constexpr uint32_t kFaces[] = {4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3, 0, 1, 5, 0, 5, 4,
                                          1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    addTriangles(kCorners, kFaces, area, composeMatrix(center, rotation, size / 2.0f));

    // The floor under the box lies in its bottom face, and its own top must stay clear of the volume.
    constexpr float kSink = 0.1f;
    // A volume can only turn about the vertical, so a tilted box adds just its faces. With a
    // crouch height of 0.8, a box must be taller than 0.7 to get one.
    const bool isUpright = angleBetween(rotation * kUp, kUp) < 1;
    if (isUpright && size.y > crouchHeight - kSink) {
        volumes.push_back({center - kUp * kSink, size, toEuler(rotation).y, kNotWalkable});
    }
}

}  // namespace vant

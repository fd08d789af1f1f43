#pragma once

#include <span>
#include <vector>

#include "platform/math.h"

namespace vant::rendering {

/// A matrix made ready for moving many vertices.
class MeshTransform {
public:
    explicit MeshTransform(const Mat4& matrix) : axes_(matrix), origin_(matrix[3]) {
        // The cofactors turn normals as the inverse transpose does, and exist for a flattened object too.
        normalAxes_ = {cross(axes_[1], axes_[2]), cross(axes_[2], axes_[0]), cross(axes_[0], axes_[1])};
        mirrors_ = dot(axes_[0], normalAxes_[0]) < 0;
        if (mirrors_) normalAxes_ = -normalAxes_;
    }

    Vec3 point(Vec3 local) const { return axes_ * local + origin_; }
    Vec3 normal(Vec3 local) const {
        const Vec3 turned = normalAxes_ * local;
        return turned / std::sqrt(dot(turned, turned) + std::numeric_limits<float>::min());
    }
    /// Whether it turns triangles inside out.
    bool mirrors() const { return mirrors_; }

private:
    glm::mat3 axes_;
    glm::mat3 normalAxes_;
    Vec3 origin_;
    bool mirrors_;
};

/// Appends triangles with `shift` added to each index (wrapping round, so it may stand for a negative number).
inline void appendTriangles(std::vector<uint32_t>& to, std::span<const uint32_t> from, uint32_t shift, bool reversed) {
    const size_t start = to.size();
    to.insert(to.end(), from.begin(), from.end());
    for (size_t i = start; i < to.size(); ++i) to[i] += shift;
    if (reversed) std::reverse(to.begin() + start, to.end());
}

}  // namespace vant::rendering

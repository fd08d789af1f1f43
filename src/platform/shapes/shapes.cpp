/*
 * Holds the brush settings and the list of faces that the shape builders share. New faces pass
 * through addFace, which drops those without area, winds the rest to match their normals and
 * stamps them with the current colour and glow. Groups, copies and mirrored parts work on the tail
 * of the list: they note its length, append, then transform what came after. Later changes to the
 * brush leave existing faces alone.
 */
#include "platform/shapes.h"

#include <tuple>

namespace vant {
namespace {

constexpr float kNoArea = 1e-10f;

Vec3 areaVector(const std::array<Shapes::Corner, 4>& corners) {
    return cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position);
}

void turnOver(std::array<Shapes::Corner, 4>& corners) {
    // In a triangle the repeated corner must stay last, so the first two are swapped; swapping 1
    // and 3 would move the repeat to the middle.
    if (corners[2].position == corners[3].position) {
        std::swap(corners[0], corners[1]);
    } else {
        std::swap(corners[1], corners[3]);
    }
}

}  // namespace

Shapes& Shapes::paint(Color color) {
    color_ = color;
    glows_ = false;
    return *this;
}

Shapes& Shapes::glow(Color color) {
    color_ = color;
    glows_ = true;
    return *this;
}

Shapes& Shapes::sides(int count) {
    sides_ = std::max(count, 3);
    return *this;
}

Shapes& Shapes::faceted(bool on) {
    faceted_ = on;
    return *this;
}

Shapes& Shapes::add(const Shapes& other, const Placement& at) {
    const size_t first = faces_.size();
    // The copy allows a shape to be added to itself, as a vector cannot insert a range of its own
    // elements.
    const std::vector<Face> copies = other.faces_;
    faces_.insert(faces_.end(), copies.begin(), copies.end());
    return transformSince(first, at.matrix());
}

Shapes& Shapes::group(const Placement& at, const std::function<void()>& build) {
    const size_t first = faces_.size();
    // Inner groups are transformed before this one, so placements nest. Brush changes made inside
    // remain afterwards.
    build();
    return transformSince(first, at.matrix());
}

Shapes& Shapes::mirrored(const std::function<void()>& build) {
    // `build` runs twice and must make the same parts each time. Restoring the brush lets the
    // second run start with the paint and sides of the first.
    const auto brush = std::tuple(color_, glows_, sides_, faceted_);
    build();
    std::tie(color_, glows_, sides_, faceted_) = brush;
    return group({Vec3(0), Vec3(0), {-1, 1, 1}}, build);
}

Bounds Shapes::bounds() const {
    if (faces_.empty()) return {};
    Bounds bounds{Vec3(kInfinity), Vec3(-kInfinity)};
    for (const Face& face : faces_) {
        for (const Corner& corner : face.corners) bounds.include(corner.position);
    }
    return bounds;
}

void Shapes::addFace(std::array<Corner, 4> corners) {
    const Vec3 area = areaVector(corners);
    if (length(area) < kNoArea) return;
    for (int i = 0; i < 4; ++i) {
        if (distance(corners[i].position, corners[(i + 1) % 4].position) > 1e-6f) continue;
        // Moves the coinciding pair to places 2 and 3 and makes it exactly equal, which turnOver
        // tests for. A pair at 0 and 1 turns the order into 2, 3, 0, 0. Rotation does not change
        // the winding.
        std::rotate(corners.begin(), corners.begin() + (i + 2) % 4, corners.end());
        corners[3] = corners[2];
        break;
    }
    const bool isBackwards = dot(area, corners[0].normal + corners[1].normal + corners[2].normal) < 0;
    if (isBackwards) turnOver(corners);
    if (faceted_) {
        for (Corner& corner : corners) corner.normal = glm::normalize(isBackwards ? -area : area);
    }
    faces_.push_back({corners, color_, glows_});
}

void Shapes::addSkin(const std::vector<std::vector<Corner>>& rings) {
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        const std::vector<Corner>& low = rings[ring];
        const std::vector<Corner>& high = rings[ring + 1];
        // `high` needs at least as many corners as `low`. Nothing wraps round, so a closed ring
        // must repeat its first corner at the end.
        for (size_t i = 0; i + 1 < low.size(); ++i) addFace({low[i], high[i], high[i + 1], low[i + 1]});
    }
}

Shapes& Shapes::transformSince(size_t firstFace, const Mat4& matrix) {
    // Under uneven scale a normal needs the inverse transpose to stay upright: doubling x turns
    // the direction (1,1) into (0.5,1). No axis may be scaled to zero, as the matrix would have no
    // inverse.
    const glm::mat3 forNormals = glm::transpose(inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    for (size_t i = firstFace; i < faces_.size(); ++i) {
        for (Corner& corner : faces_[i].corners) {
            corner.position = Vec3(matrix * Vec4(corner.position, 1));
            corner.normal = normalized(forNormals * corner.normal);
        }
        // A mirroring matrix reverses the winding, so the corners are turned back to agree with
        // their normals.
        if (mirrors) turnOver(faces_[i].corners);
    }
    return *this;
}

}  // namespace vant

/*
 * Draws the occluders' panels into a small grid that holds, for each cell, the greatest nearness
 * found at its centre, and then tests boxes against it. The constructor fills the grid and nothing
 * alters it afterwards. Filling and the test of single faces share forEachRow, so both sample at
 * the same cell centres. A cell left at 0 has no occluder, and any doubt is settled by calling a
 * box visible.
 */
#include "platform/renderer/occlusion.h"

#include "platform/renderer/clipping.h"
#include "platform/scene/object.h"

namespace vant::rendering {
namespace {

constexpr int kColumns = 192;
constexpr int kRows = 108;
/// Metres. Panels are cut off this near to the camera.
constexpr float kNearest = 0.05f;
/// Metres by which a box is grown, so that a thing never hides behind a panel that it lies on.
constexpr float kMargin = 0.02f;
/// A box that spans more cells than this is worth testing face by face.
constexpr int kLargeBoxCells = 400;

/// Columns, rows and nearness.
Vec3 toCells(const Vec4& clip) { return {(Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(kColumns, kRows), 1 / clip.w}; }

/// The first cell whose centre is at or past the coordinate.
int cellFrom(float coordinate, int count) { return int(std::ceil(std::clamp(coordinate - 0.5f, 0.0f, float(count)))); }

// Each bit chooses the maximum on one axis: bits 5 takes x and z from box.max and y from box.min.
Vec3 cornerOf(const Bounds& box, int bits) {
    return glm::mix(box.min, box.max, glm::bvec3(bits & 1, bits & 2, bits & 4));
}

}  // namespace

template <class Visit>
bool Occlusion::forEachRow(const Occluder::Panel& panel, Visit visit) const {
    std::vector<Vec4> clip;
    for (Vec3 corner : panel) clip.push_back(view_.worldToClip * Vec4(corner, 1));
    const auto inFront = [](const Vec4& corner) { return corner.w - kNearest; };
    // This must come before the division by w, which would turn corners behind the camera over. A
    // panel wholly behind leaves no corners, and then no row is visited.
    clipPolygon(clip, inFront, lerpUnclamped<Vec4>);

    std::array<Vec3, kRows> lefts, rights;
    // Rows that no edge crosses keep these values and fail the left.x < right.x test below.
    lefts.fill(Vec3(kInfinity));
    rights.fill(Vec3(-kInfinity));
    for (size_t i = 0; i < clip.size(); ++i) {
        Vec3 low = toCells(clip[i]), high = toCells(clip[(i + 1) % clip.size()]);
        if (low.y > high.y) std::swap(low, high);
        // An edge from y 2.2 to 4.6 crosses the centres of rows 2, 3 and 4. A level edge crosses
        // none, so the division below never meets a zero height.
        for (int row = cellFrom(low.y, kRows), end = cellFrom(high.y, kRows); row < end; ++row) {
            const Vec3 crossing = lerpUnclamped(low, high, (row + 0.5f - low.y) / (high.y - low.y));
            if (crossing.x < lefts[row].x) lefts[row] = crossing;
            if (crossing.x > rights[row].x) rights[row] = crossing;
        }
    }
    for (int row = 0; row < kRows; ++row) {
        const Vec3 left = lefts[row], right = rights[row];
        if (!(left.x < right.x)) continue;
        const int first = cellFrom(left.x, kColumns);
        const float step = (right.z - left.z) / (right.x - left.x);
        // The left crossing seldom falls on a cell's centre and may lie outside the grid, so
        // nearness is carried along to the centre of the first cell.
        const float nearness = left.z + step * (first + 0.5f - left.x);
        // The count is 0 when the span slips between two centres: from 3.6 to 4.4 both ends give
        // cell 4.
        if (!visit(row * kColumns + first, cellFrom(right.x, kColumns) - first, nearness, step)) return false;
    }
    return true;
}

Occlusion::Occlusion(const View& view, std::span<Occluder* const> occluders) : view_(view) {
    // The grid stays empty, so hides answers false for everything. In a parallel projection w does
    // not tell distance.
    if (!view.perspective) return;
    for (const Occluder* occluder : occluders) {
        // What this view does not draw must not hide anything in it either.
        if (!view.layers.has(occluder->object().layer())) continue;
        for (Occluder::Panel panel : occluder->panels) {
            for (Vec3& corner : panel) corner = occluder->object().pointToWorld(corner);
            Bounds box{panel[0], panel[0]};
            for (Vec3 corner : panel) box.include(corner);
            if (!view.frames(box)) continue;

            // The first panel in view creates the grid, filled with zeros; later calls change
            // nothing.
            nearness_.resize(kColumns * kRows);
            forEachRow(panel, [&](int first, int count, float nearness, float step) {
                float* cells = nearness_.data() + first;
                // The nearest panel wins: one at 2 metres gives 0.5 and beats one at 4 metres with
                // 0.25.
                for (int i = 0; i < count; ++i) cells[i] = std::max(cells[i], nearness + step * i);
                return true;
            });
        }
    }
}

bool Occlusion::hides(const Bounds& tightBox) const {
    if (nearness_.empty()) return false;
    const Bounds box{tightBox.min - kMargin, tightBox.max + kMargin};
    Bounds extent{Vec3(kInfinity), Vec3(-kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = view_.worldToClip * Vec4(cornerOf(box, corner), 1);
        // Such a corner has no usable place on the grid, while the faces can be clipped.
        if (clip.w < kNearest) return hidesFaces(box);
        extent.include(toCells(clip));
    }
    // One cell more all round, because a cell is only known to be covered at its centre.
    const int left = cellFrom(extent.min.x - 1, kColumns), right = cellFrom(extent.max.x + 1, kColumns);
    const int bottom = cellFrom(extent.min.y - 1, kRows), top = cellFrom(extent.max.y + 1, kRows);
    // A box that lies well off the grid gives no cells here and so counts as hidden.
    for (int row = bottom; row < top; ++row) {
        for (int column = left; column < right; ++column) {
            const float nearness = nearness_[row * kColumns + column];
            // The whole box is judged by its nearest corner, which is strict for something long
            // such as a floor. At 30 by 20 cells its faces get a test of their own; at 400 cells
            // or fewer it simply counts as visible.
            if (nearness <= extent.max.z) return (right - left) * (top - bottom) > kLargeBoxCells && hidesFaces(box);
        }
    }
    return true;
}

bool Occlusion::hidesFaces(const Bounds& box) const {
    // From inside the box no face would be tested and the end would answer true. Very close to it,
    // clipping could cut away the part that shows.
    if (distance(box.closestPoint(view_.position), view_.position) < 2 * kNearest) return false;
    const auto isCovered = [&](int first, int count, float nearness, float step) {
        for (int i = 0; i < count; ++i) {
            // A tie counts as visible, and so does a cell without an occluder.
            if (nearness_[first + i] <= nearness + step * i) return false;
        }
        return true;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const bool beyond = view_.position[axis] > box.max[axis];
        // With the camera between the two planes of this axis, neither face is turned towards it.
        // At most three faces remain, and they cover all that can be seen of the box.
        if (!beyond && view_.position[axis] >= box.min[axis]) continue;
        // For axis 1 seen from beyond, side is 2, u is 4 and v is 1, so the corners are 2, 6, 7
        // and 3: all at the maximum y, in order round the face.
        const int side = beyond ? 1 << axis : 0, u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3;
        const Occluder::Panel face{cornerOf(box, side), cornerOf(box, side | u), cornerOf(box, side | u | v),
                                   cornerOf(box, side | v)};
        if (!forEachRow(face, isCovered)) return false;
    }
    return true;
}

}  // namespace vant::rendering

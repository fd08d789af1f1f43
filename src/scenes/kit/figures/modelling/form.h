#pragma once

#include "platform/shapes.h"

namespace vant {

/// A rounded solid given by level slices, such as a skull or a sleeve, and the details that lie on its front.
class Form {
public:
    struct Slice {
        float y;
        float halfWidth;
        float front;
        float back;  ///< Negative when it is behind the axis.
    };
    /// One level line of a patch.
    struct Row {
        float y;
        float left;
        float right;
    };

    Form() = default;
    /// Slices from the bottom up. A squareness of 2 makes them ellipses, and more makes them boxier.
    explicit Form(std::vector<Slice> slices, float squareness = 2)
        : slices_(std::move(slices)), squareness_(squareness) {}
    /// From (height, radius) pairs.
    static Form round(const std::vector<Vec2>& profile);

    const std::vector<Slice>& slices() const { return slices_; }
    Slice at(float y) const;
    /// `angle` is 0 at the front and 90 on the right; `lift` is metres above the surface.
    Vec3 around(float y, float angle, float lift = 0) const;
    Vec3 front(float x, float y, float lift = 0) const;

    void build(Shapes& shapes, int sides) const { band(shapes, slices_.front().y, slices_.back().y, sides); }
    /// The part between two heights.
    void band(Shapes& shapes, float from, float to, int sides, float lift = 0) const;
    /// Rows from the bottom up.
    void patch(Shapes& shapes, const std::vector<Row>& rows, float lift) const;
    /// Between lines of equally many (x, y) points.
    void strip(Shapes& shapes, const std::vector<std::vector<Vec2>>& lines, float lift) const;
    /// A line of that thickness through (x, y) points.
    void stroke(Shapes& shapes, const std::vector<Vec2>& points, float thickness, float lift) const;
    /// An oval, or with `hole` a ring whose inner edge is that share of its size.
    void spot(Shapes& shapes, Vec2 center, Vec2 radii, float lift, float hole = 0) const;

private:
    /// The two ends and every slice between them.
    std::vector<float> levels(float from, float to) const;

    std::vector<Slice> slices_;
    float squareness_ = 2;
};

/// The colour, as 0xRRGGBB, that many times as bright.
uint32_t shaded(uint32_t rgb, float factor);

}  // namespace vant

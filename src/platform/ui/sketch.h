#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/renderer/forward.h"

namespace vant {

/// Draws a one-colour icon on a grid of 24 by 24, with y running down as on paper. Later shapes lie over earlier ones.
class Sketch {
public:
    using Points = std::vector<Vec2>;

    /// The width of the lines that follow; 2 at first.
    Sketch& pen(float width);
    /// Whether the shapes that follow rub out instead of drawing.
    Sketch& erasing(bool on = true);

    Sketch& line(Points points);
    /// A line that returns to its start.
    Sketch& loop(Points points);
    /// Filled, with corners rounded by half the pen.
    Sketch& shape(Points points);
    Sketch& frame(Vec2 from, Vec2 to) { return loop({from, {to.x, from.y}, to, {from.x, to.y}}); }
    Sketch& block(Vec2 from, Vec2 to) { return shape({from, {to.x, from.y}, to, {from.x, to.y}}); }
    Sketch& disc(Vec2 centre, float radius);
    /// Degrees clockwise from the top.
    Sketch& arc(Vec2 centre, float radius, float from, float to);
    Sketch& ring(Vec2 centre, float radius) { return arc(centre, radius, 0, 360); }

    /// A white sprite that is sharp at any size.
    TexturePtr sprite() const;

private:
    struct Stroke {
        Points points;
        float radius;
        bool filled;
        bool erases;

        /// Negative inside.
        float distanceTo(Vec2 point) const;
    };

    std::vector<Stroke> strokes_;
    float radius_ = 1;
    bool erasing_ = false;
};

}  // namespace vant

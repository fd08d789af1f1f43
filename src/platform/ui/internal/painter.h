#pragma once

#include "platform/renderer/flat_drawing.h"
#include "platform/ui/internal/node.h"

namespace vant {
struct TextLayout;
}

namespace vant::ui {

/// One colour, or two that run down or across a rectangle.
struct Paint {
    Color from;
    Color to = from;
    bool across = false;
};

/// Draws shapes and text in one object's units, with its opacity, tint and clip.
class Painter {
public:
    Painter(FlatDrawing& drawing, const Node& node);

    void box(const Rect& area, float radius, const Paint& paint);
    void border(const Rect& area, float radius, float width, Color color);
    void sprite(const Rect& area, const TexturePtr& texture, const Paint& paint);
    void text(const TextLayout& layout, Vec2 origin, Color color);

    /// Limits the shapes that follow to the side of a line that `inward` points to. Limits add up.
    void keepSide(Vec2 point, Vec2 inward) { limits_.push_back({point, inward}); }
    void clearLimits() { limits_.clear(); }

private:
    using Polygon = std::vector<FlatVertex>;
    struct Limit {
        Vec2 point, inward;
    };

    Color shade(Color color) const;
    Color colorAt(Vec2 point, const Rect& area, const Paint& paint) const;
    /// The outline of a rounded box, moved inward by `inset`.
    Polygon contour(const Rect& area, float radius, float inset, const Paint& paint, float opacity) const;
    void band(const Polygon& outer, const Polygon& inner);
    void fill(const FlatBrush& brush, Polygon polygon);
    void glyphs(const TextLayout& layout, Vec2 origin, FlatBrush brush, Color color, bool asBacking);

    FlatDrawing& drawing_;
    Placement placement_;
    float alpha_;
    float brightness_;
    /// Half a pixel, over which a curved edge fades to either side.
    float feather_;
    std::vector<Limit> limits_;
};

}  // namespace vant::ui

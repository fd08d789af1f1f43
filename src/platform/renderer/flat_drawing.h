#pragma once

// Flat triangles for the interface, over the screen or on a plane in the world.

#include <functional>
#include <optional>

#include "platform/renderer/base_renderer.h"
#include "platform/renderer/mesh.h"
#include "platform/renderer/texture.h"
#include "platform/scene/event.h"

namespace vant {

struct FlatVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// What flat triangles are filled with: their corners' colours times the texture.
struct FlatBrush {
    /// Without one, the colours alone. Glyphs are a texture of Image::Format::Alpha.
    TexturePtr texture;
    /// Takes the texture's alpha as the distance to a shape's edge, which keeps the shape sharp at any size.
    bool distanceField = false;
    /// The alpha at which a distance field's edge lies. Lower is bolder, as for a rim.
    float edge = 0.5f;
    /// How far to either side of `edge` it fades, as for a shadow or a glow. At 0 it fades over one pixel.
    float softness = 0;
    bool additive = false;

    bool operator==(const FlatBrush&) const = default;
};

/// Triangles that are drawn in the order they were added, whichever way they wind. Those that follow each other with an
/// equal brush take one call.
class FlatDrawing {
public:
    /// What is added from now on is cut to this rectangle. Changing it costs no call.
    std::optional<Rect> clip;

    void addTriangles(const FlatBrush& brush, std::span<const FlatVertex> vertices, std::span<const uint32_t> indices);
    /// From corners in order.
    void addQuad(const FlatBrush& brush, const std::array<FlatVertex, 4>& corners);
    void addRect(const FlatBrush& brush, const Rect& area, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    void clear();

    /// It has a sub-mesh for each of the brushes.
    const Mesh& mesh() const { return mesh_; }
    const std::vector<FlatBrush>& brushes() const { return brushes_; }

private:
    void addPolygon(const FlatBrush& brush, std::span<const FlatVertex> corners);
    void addUnclipped(const FlatBrush& brush, std::span<const FlatVertex> corners);

    Mesh mesh_;
    std::vector<FlatBrush> brushes_;
};

/// Raised for each frame that is really drawn, after all cameras, with an empty drawing in the screen's pixels.
Event<FlatDrawing&>& paintingOverlay();

/// A flat drawing in the XY plane of its object, which reads rightly when looking along the object's forward direction.
class FlatRenderer : public Renderer {
public:
    /// Fills an empty drawing, in the object's own space, each time that a camera has `area` in view.
    std::function<void(FlatDrawing&)> paint;
    /// What the drawing stays within.
    Rect area;
    /// Takes the light of its place, like print. Otherwise it shines, like a screen.
    bool lit = false;
    bool alwaysOnTop = false;

    Bounds bounds() const override;

private:
    void submit(rendering::DrawList& list) override;
    bool showsThroughWalls() const override { return alwaysOnTop; }

    FlatDrawing drawing_;
};

}  // namespace vant

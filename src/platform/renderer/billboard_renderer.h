#pragma once

#include "platform/renderer/base_renderer.h"
#include "platform/renderer/mesh.h"

namespace vant {

/// A rectangle that faces the camera.
struct Billboard {
    /// Of its centre, in the world.
    Vec3 position;
    Vec2 size{1, 1};
    /// Degrees about the line of sight.
    float roll = 0;
    Color color;
    /// The part of the texture that it shows.
    Rect uv{{0, 0}, {1, 1}};
    /// When not zero, its top points this way in place of `roll`, and it is longer by this much: sparks, rain.
    Vec3 stretch;
};

/// How far beyond the sides of a billboard's part of the texture a round picture must be clear: the triangle that
/// shows it reaches this far out to the sides and beyond the top, as shares of that part.
constexpr Vec2 kRoundPictureReach{0.37f, 0.5f};

/// Draws its billboards in one call, with its material.
class BillboardRenderer : public Renderer {
public:
    std::vector<Billboard> billboards;
    /// When what each billboard shows lies within the circle inside it, one triangle about that circle shows all of it,
    /// in half the triangles of a rectangle. The texture must then be clear as far as kRoundPictureReach.
    bool showsRoundPictures = false;

    Bounds bounds() const override;

protected:
    void submit(rendering::DrawList& list) override;

private:
    Mesh quads_;
};

}  // namespace vant

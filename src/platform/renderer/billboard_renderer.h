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

/// Draws its billboards in one call, with its material.
class BillboardRenderer : public Renderer {
public:
    std::vector<Billboard> billboards;

    Bounds bounds() const override;

protected:
    void submit(rendering::DrawList& list) override;

private:
    Mesh quads_;
};

}  // namespace vant

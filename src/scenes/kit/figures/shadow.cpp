/*
 * Lays a flat, see-through disc just above an object's origin, using one mesh of radius 1 that all
 * shadows share and each scales to its own radius.
 */
#include "scenes/kit/figures/shadow.h"

#include "platform/renderer/mesh_renderer.h"

namespace vant {

Object& addShadow(Object& parent, float radius) {
    static const MeshPtr patch = [] {
        constexpr uint32_t kSides = 12;
        std::vector<Vertex> vertices{{.color = colors::black.withAlpha(0.55f)}};
        std::vector<uint32_t> indices;
        for (uint32_t side = 0; side < kSides; ++side) {
            vertices.push_back({.position = euler(0, 360.0f * side / kSides, 0) * kForward, .color = colors::clear});
            // Each triangle joins the dark centre, vertex 0, to two clear rim vertices, which
            // makes the soft edge. The remainder closes the ring: side 11 uses 12 and 1.
            indices.insert(indices.end(), {0, 1 + side, 1 + (side + 1) % kSides});
        }
        return makeMesh(std::move(vertices), std::move(indices));
    }();
    const MaterialPtr material = makeUnlitMaterial(colors::white, {}, Material::Blend::Transparent);
    material->decal = true;
    Object& shadow = parent.addChild("Shadow", {0, 0.01f, 0});
    shadow.setLocalScale(Vec3(radius));
    shadow.add<MeshRenderer>(patch, material);
    return shadow;
}

}  // namespace vant

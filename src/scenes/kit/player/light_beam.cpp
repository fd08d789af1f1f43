/*
 * Builds a beam as a mesh of nested cones in stacked bands, whose added light fades out towards
 * the bottom.
 */
#include "scenes/kit/player/light_beam.h"

#include "platform/renderer.h"
#include "player/menu/TarniGameMenu.h"

namespace vant {
namespace {

constexpr int kBands = 16;
constexpr float kTopRadius = 0.22f;
/// Metres of radius gained for each metre down.
constexpr float kSpread = 0.3f;
constexpr float kBrightness = 0.075f;

}  // namespace

Object& addLightBeam(const PlayerKit& player, Vec3 lamp, float height, Color color) {
    // For a height of 3, the last ring lies 3 down with a radius of 0.22 + 0.3 * 3 = 1.12.
    const auto ringAt = [&](int band) {
        const float depth = height * float(band) / kBands;
        return Vec2(kTopRadius + kSpread * depth, -depth);
    };
    // One cone within another, so that it is densest in the middle.
    Shapes cones;
    cones.sides(14);
    for (int band = 0; band < kBands; ++band) {
        // Additive light fades by a darker colour, not by alpha: 0.075 at the top, half that at
        // band 8.
        cones.paint((color * (kBrightness * (1 - float(band) / kBands))).withAlpha(1));
        for (const float width : {1.0f, 0.68f})
            cones.lathe({{}, {}, {width, 1, width}}, {ringAt(band + 1), ringAt(band)});
    }
    const MaterialPtr material = makeUnlitMaterial(colors::white, {}, Material::Blend::Additive);
    material->fogged = false;

    // The menu switches the child and the caller the root, so neither undoes the other.
    Object& root = createObject("LightBeam", lamp);
    Object& dust = root.addChild("Dust");
    dust.add<MeshRenderer>(cones.mesh(), material);
    player.menu->volumetric.emplace_back(dust);
    return root;
}

}  // namespace vant

/*
 * Models a hatchback and a van from one shared chassis. chassis draws the lower body, bumpers,
 * wheels and lamps from a size, then each model adds its own cabin and a cap of snow in fixed
 * measures, so changing a size constant alone moves the wheels but not all of the cabin.
 */
#include "scenes/kit/puzzles/vehicle_models.h"

#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

constexpr uint32_t kWindows = 0x18242f, kSnow = 0xe6edf8;

Shapes chassis(uint32_t color, Vec3 size) {
    const float end = size.z / 2;
    Shapes model;
    model.paint(color).taperedBox({0, 0.58f, 0}, {size.x, 0.6f, size.z}, {size.x - 0.06f, size.z - 0.12f}, 0.09f);
    for (const float way : {-1.0f, 1.0f}) {
        model.paint(paints::charcoal).box({0, 0.36f, way * (end - 0.03f)}, {size.x - 0.06f, 0.16f, 0.14f});
        model.mirrored([&] {
            // The turn lays the cylinder's axis across the car. Its centre is as high as its
            // radius, 0.32, so the tyre just touches the ground.
            const Placement wheel{{size.x / 2 - 0.09f, 0.32f, way * (end - 0.75f)}, {0, 0, 90}};
            model.sides(10).paint(paints::black).cylinder(wheel, 0.32f, 0.22f);
            model.sides(6).paint(paints::steel).cylinder(wheel, 0.17f, 0.23f);
            model.glow(way > 0 ? 0xc8c4a0 : 0x901810).box({0.56f, 0.66f, way * (end - 0.03f)}, {0.3f, 0.12f, 0.06f});
        });
    }
    return model;
}

}  // namespace

Shapes hatchbackModel(uint32_t color) {
    Shapes model = chassis(color, kHatchbackSize);
    // The last pair shifts the top 0.15 m back, so the windscreen leans 0.6 m and the rear window
    // 0.3 m.
    model.paint(kWindows).taperedBox({0, 1.11f, -0.35f}, {1.56f, 0.5f, 2.6f}, {1.3f, 1.7f}, 0, {0, -0.15f});
    model.paint(color).box({0, 1.38f, -0.5f}, {1.36f, 0.06f, 1.78f}, 0.025f);
    model.mirrored([&] { model.box({{0.72f, 1.11f, -0.4f}, {0, 0, 14}}, {0.04f, 0.53f, 0.1f}); });
    return model.paint(kSnow).taperedBox({0, 0.9f, 1.35f}, {1.2f, 0.06f, 0.6f}, {0.9f, 0.35f});
}

Shapes vanModel(uint32_t color) {
    Shapes model = chassis(color, kVanSize);
    model.paint(color).box({0, 1.42f, -0.65f}, {kVanSize.x - 0.04f, 1.16f, 2.5f}, 0.08f);
    model.box({0, 1.62f, 0.85f}, {1.5f, 0.06f, 0.7f}, 0.02f);
    model.paint(kWindows).taperedBox({0, 1.23f, 1.05f}, {1.66f, 0.74f, 1}, {1.46f, 0.6f}, 0, {0, -0.2f});
    model.paint(paints::paper).box({0, 1.3f, -0.65f}, {kVanSize.x - 0.02f, 0.16f, 2.3f});
    // Still in paper paint, and 2 mm shallower per side than the band it crosses, so their faces
    // do not coincide.
    model.box({0, 1.42f, -0.65f}, {kVanSize.x - 0.024f, 0.98f, 0.16f});
    return model.paint(kSnow).taperedBox({0, 1.68f, 0.85f}, {1.4f, 0.07f, 0.6f}, {1.1f, 0.4f});
}

}  // namespace vant

/*
 * Builds the meshes of the throwable things, the gun and the eye out of simple coloured solids.
 * throwableModel picks a builder by kind, and each builder fills a Shapes of its own and returns
 * it. A call to paint or glow colours the solids added after it, so the order of the calls
 * matters. Solids are placed by their centres, which is why most heights are half a size above the
 * origin that the thing stands on.
 */
#include "scenes/kit/items/item_models.h"

#include "scenes/kit/items/items.h"

namespace vant {
namespace {

// A quarter turn about X, in degrees. It lays down solids that are built around Y, such as
// cylinders, cones and rings, so that they run along Z.
constexpr Vec3 kAlongZ{90, 0, 0};

/// A rag doll of the boss.
Shapes doll() {
    Shapes s;
    s.sides(10).paint(0xe3b48f).sphere({0, 0.2f, 0}, 0.058f);
    s.paint(0x2c3550).ellipsoid({0, 0.1f, 0}, {0.055f, 0.066f, 0.042f});
    s.paint(0xefece2).box({0, 0.125f, 0.034f}, {0.034f, 0.045f, 0.012f});
    s.paint(0xc72e28).box({0, 0.112f, 0.042f}, {0.014f, 0.06f, 0.006f});
    s.paint(0x3a2a20)
        .ellipsoid({0, 0.222f, -0.01f}, {0.058f, 0.042f, 0.054f})
        .box({0, 0.175f, 0.052f}, {0.034f, 0.005f, 0.006f});
    // Only the side at positive x is given here. What lies on the middle line stays outside, since
    // mirroring would double it.
    s.mirrored([&] {
        s.paint(0x2c3550).limb({0.045f, 0.135f, 0}, {0.085f, 0.085f, 0.015f}, 0.017f, 0.015f);
        s.limb({0.025f, 0.05f, 0}, {0.04f, 0.019f, 0.05f}, 0.02f, 0.019f);
        s.paint(0xe3b48f).sphere({0.092f, 0.074f, 0.018f}, 0.017f);
        s.paint(0x15151a)
            .cylinder({{0.022f, 0.203f, 0.052f}, kAlongZ}, 0.012f, 0.006f)
            .sphere({0.043f, 0.022f, 0.066f}, 0.022f);
    });
    return s;
}

Shapes bananaPeel() {
    Shapes s;
    s.sides(6).paint(0x5a4020).cylinder({0, 0.098f, 0}, 0.008f, 0.03f);
    s.paint(0xf0cf35).cone({0, 0.06f, 0}, 0.028f, 0.055f, 0.01f);
    // The strips stand at 20, 107, 194 and 281 degrees, which leaves a wider gap of 99 before the
    // first one. The group's scale of 1.7 in x flattens each round tube into a strip.
    for (int strip = 0; strip < 4; ++strip) {
        s.group({{}, {0, 20 + 87 * float(strip), 0}, {1.7f, 1, 1}}, [&] {
            s.tube({{0, 0.05f, 0.012f}, {0, 0.018f, 0.045f}, {0, 0.012f, 0.09f}, {0, 0.022f, 0.135f}}, 0.016f, 0.004f);
        });
    }
    return s;
}

Shapes mug() {
    Shapes s;
    // The profile runs up the outside, over the rim and down the inside only as far as 0.09. The
    // disc of drink at that height, slightly wider than the opening, closes it.
    s.paint(0xe9e5da).lathe({}, {{0, 0}, {0.046f, 0}, {0.052f, 0.115f}, {0.045f, 0.115f}, {0.043f, 0.09f}});
    s.torus({{0.058f, 0.06f, 0}, kAlongZ}, 0.03f, 0.008f);
    s.paint(0x3a2213).cylinder({0, 0.09f, 0}, 0.044f, 0.002f);
    // The two radii follow the slope of the wall, so the band stands out evenly, by a little over
    // a millimetre.
    s.paint(0xb8322a).cone({0, 0.058f, 0}, 0.0495f, 0.035f, 0.0512f);
    return s;
}

Shapes can() {
    Shapes s;
    s.paint(0xb9c0c8).cylinder({0, 0.07f, 0}, 0.035f, 0.14f, 0.006f).box({0, 0.141f, 0.008f}, {0.012f, 0.003f, 0.022f});
    s.paint(0x2f9e57).cylinder({0, 0.07f, 0}, 0.037f, 0.115f);
    s.paint(0xf3efdc).cylinder({0, 0.075f, 0}, 0.0375f, 0.028f);
    return s;
}

Shapes stapler() {
    Shapes s;
    s.paint(0x24272d)
        .box({0, 0.007f, 0}, {0.18f, 0.014f, 0.048f}, 0.005f)
        .box({0.07f, 0.025f, 0}, {0.03f, 0.036f, 0.04f}, 0.005f);
    s.paint(0xb9c0c8).box({{0, 0.036f, 0}, {0, 0, -9}}, {0.155f, 0.014f, 0.026f});
    s.paint(0x2f62b8).box({{0, 0.054f, 0}, {0, 0, -11}}, {0.175f, 0.024f, 0.042f}, 0.009f);
    return s;
}

Shapes crumpledBall(uint32_t color, float radius) {
    Shapes s;
    // Two coarse balls share a centre, and one is turned so that its corners break through the
    // flat faces of the other.
    s.sides(6).faceted().paint(color).sphere({0, radius, 0}, radius).sphere({{0, radius, 0}, {40, 25, 60}}, radius);
    return s;
}

Shapes cube() {
    Shapes s;
    s.paint(0x6d7683).box({0, 0.11f, 0}, Vec3(0.22f), 0.025f).glow(0xffb02e);
    // One cylinder runs along each axis. At 0.224 it is longer than the cube's 0.22, so a glowing
    // disc stands 0.002 proud of each of the six faces.
    for (const Vec3& axis : {Vec3(0), kAlongZ, Vec3(0, 0, 90)}) s.cylinder({{0, 0.11f, 0}, axis}, 0.045f, 0.224f);
    return s;
}

}  // namespace

Shapes throwableModel(Throwable kind) {
    switch (kind) {
        case Throwable::Doll: return doll();
        case Throwable::BananaPeel: return bananaPeel();
        case Throwable::Mug: return mug();
        case Throwable::Can: return can();
        case Throwable::Stapler: return stapler();
        case Throwable::PaperBall: return crumpledBall(0xe8e3d2, 0.05f);
        case Throwable::Cube: return cube();
        case Throwable::Snowball: return crumpledBall(0xf2f8ff, 0.07f);
    }
    return {};
}

Shapes gunModel() {
    Shapes s;
    s.paint(0x24272d)
        .box({{0, 0.06f, -0.11f}, {14, 0, 0}}, {0.042f, 0.12f, 0.056f}, 0.012f)
        .box({0, 0.075f, 0.06f}, {0.04f, 0.07f, 0.05f}, 0.01f);
    s.torus({{0, 0.095f, -0.055f}, {0, 0, 90}}, 0.026f, 0.005f);
    s.paint(0x626b78)
        .box({0, 0.15f, -0.04f}, {0.08f, 0.09f, 0.26f}, 0.018f)
        .box({0, 0.205f, -0.1f}, {0.014f, 0.03f, 0.03f});
    s.paint(0xe08a28).box({0, 0.17f, -0.02f}, {0.086f, 0.026f, 0.15f}, 0.006f);
    s.paint(0xb9c0c8).cylinder({{0, 0.15f, 0.19f}, kAlongZ}, 0.022f, 0.22f);
    s.paint(0x24272d).cone({{0, 0.15f, 0.31f}, kAlongZ}, 0.024f, 0.05f, 0.042f);
    s.glow(0x4fe3ff).cylinder({{0, 0.15f, -0.172f}, kAlongZ}, 0.016f, 0.006f);
    // The rings sit at z 0.115, 0.157, 0.199 and 0.241, on the barrel that runs from 0.08 to 0.3.
    for (int ring = 0; ring < 4; ++ring) s.torus({{0, 0.15f, 0.115f + 0.042f * float(ring)}, kAlongZ}, 0.031f, 0.007f);
    return s;
}

Shapes eyeModel() {
    Shapes s;
    s.sides(16)
        .paint(0xe0b040)
        .cone({0, 0.025f, 0}, 0.06f, 0.05f, 0.015f)
        .torus({{0, 0.115f, 0}, kAlongZ}, 0.066f, 0.009f);
    s.glow(0xdcd8cc).sphere({0, 0.115f, 0}, 0.058f);
    // Each layer has to reach further forward than the last to be seen: the ball ends at z 0.058,
    // this at 0.062 and the pupil at 0.065.
    s.glow(0x8a3df0).ellipsoid({0, 0.115f, 0.044f}, {0.034f, 0.034f, 0.018f});
    s.paint(0x08080c).ellipsoid({0, 0.115f, 0.055f}, {0.009f, 0.022f, 0.01f});
    return s;
}

}  // namespace vant

/*
 * Builds door parts out of simple shapes: hinged leaves, sliding panels, frames and lamps. A leaf
 * and a sliding panel start at x = 0 and extend to one side, whereas frames and lamps are centred
 * on x = 0, so a caller has to offset one against the other. Heights count from the floor at y =
 * 0. showLeaf puts its models on an object; the others return shapes for the caller to show.
 */
#include "scenes/kit/doors/door_models.h"

namespace vant {
namespace {

constexpr float kFrameDepth = 0.26f;
constexpr uint32_t kSteel = 0xb4bac2;

/// What `build` adds to the front of a leaf also appears on its back.
void onBothFaces(Shapes& shapes, const std::function<void()>& build) {
    // build runs twice, the second time mirrored in z, so it must add the same shapes each time
    // and set its own paint first. x is not mirrored, which keeps both handles at the same edge.
    build();
    shapes.group({{}, {}, {1, 1, -1}}, build);
}

void addHandle(Shapes& s, Vec2 size, uint32_t metal) {
    const float x = size.x - 0.09f;
    s.paint(metal).box({x, 1, 0.028f}, {0.05f, 0.2f, 0.008f}, 0.003f);
    s.sides(6).tube({{x, 1.04f, 0.03f}, {x, 1.04f, 0.07f}, {x - 0.02f, 1.04f, 0.08f}, {x - 0.14f, 1.04f, 0.08f}},
                    0.011f);
    s.paint(0x111114).box({x, 0.95f, 0.033f}, {0.008f, 0.028f, 0.002f});
}

void addFittings(Shapes& s, DoorLook look, Vec2 size) {
    const float middle = size.x / 2;
    addHandle(s, size, look == DoorLook::Wood ? 0xd4a73c : kSteel);
    if (look == DoorLook::Wood) return;
    s.paint(0x8b9199).box({middle, 0.13f, 0.026f}, {size.x - 0.06f, 0.22f, 0.004f});
    if (look == DoorLook::Metal) {
        s.paint(0x2a2e34);
        for (int slat = 0; slat < 6; ++slat)
            s.box({{middle, 1.5f + 0.05f * float(slat), 0.026f}, {-25, 0, 0}}, {size.x * 0.5f, 0.03f, 0.012f});
        return;
    }
    // The office pane is a tall slit near the handle, the security pane a square in the middle.
    // The surround's front lies at 0.026 + 0.007 = 0.033 and the glass reaches 0.034, so the glass
    // is not hidden behind it.
    const Vec2 pane = look == DoorLook::Office ? Vec2(0.16f, 0.7f) : Vec2(0.34f, 0.34f);
    const float x = look == DoorLook::Office ? size.x - 0.3f : middle;
    s.paint(0x3a3e45).box({x, 1.55f, 0.026f}, Vec3(pane + 0.05f, 0.014f), 0.004f);
    s.paint(0x9db7bf).box({x, 1.55f, 0.033f}, Vec3(pane, 0.002f));
    if (look != DoorLook::Security) return;
    s.paint(0xe2b422).box({middle, 0.62f, 0.026f}, {size.x - 0.06f, 0.16f, 0.003f}).paint(0x17181b);
    // A leaf 0.9 wide gets five stripes, at 0.12, 0.27, 0.42, 0.57 and 0.72. Each leans 0.07 to
    // either side, and the limit keeps the last one within the yellow band, which ends 0.03 short
    // of the edge.
    for (float stripe = 0.12f; stripe < size.x - 0.1f; stripe += 0.15f) {
        s.extrude({stripe, 0.54f, 0.028f}, {{-0.07f, 0}, {0, 0}, {0.07f, 0.16f}, {0, 0.16f}}, 0.002f);
    }
}

}  // namespace

void showLeaf(Object& leaf, DoorLook look, Vec2 size) {
    // Indexed by the look's value, so the order must match DoorLook and a new look needs a colour
    // here.
    constexpr uint32_t kColors[] = {0x7a4a2b, 0xc9a26f, 0x7d8a96, 0x8f3a32};
    Shapes slab;
    slab.paint(kColors[size_t(look)]).box(Vec3(size / 2.0f, 0), Vec3(size - 0.01f, kLeafThickness), 0.006f);
    if (look == DoorLook::Wood) {
        slab.paint(0x623a21).box({size.x / 2, 0.52f, 0}, {size.x - 0.32f, 0.66f, 0.075f}, 0.018f);
        // The upper panel's lower edge stays at 1.075 for any height, and its top is 0.175 below
        // the leaf's: a leaf 2 high gets 1.075 to 1.825. The height must exceed 1.25.
        slab.box({size.x / 2, size.y / 2 + 0.45f, 0}, {size.x - 0.32f, size.y - 1.25f, 0.075f}, 0.018f);
    }
    showModel(leaf, slab, look == DoorLook::Wood || look == DoorLook::Office ? "wood" : "metal");

    Shapes fittings;
    onBothFaces(fittings, [&] { addFittings(fittings, look, size); });
    showModel(leaf.addChild("Fittings"), fittings);
}

Shapes slidingPanel(Vec2 size, uint32_t stripe) {
    // One panel covers half the doorway, from the middle outwards.
    const float width = size.x / 2;
    Shapes s;
    s.paint(0x8a949f).box({width / 2, size.y / 2, 0}, {width - 0.004f, size.y, 0.07f}, 0.008f);
    s.paint(0x5f6873).box({width / 2, 0.5f, 0}, {width - 0.2f, 0.65f, 0.09f}, 0.015f);
    s.paint(0x22262c)
        .box({0.02f, size.y / 2, 0}, {0.036f, size.y, 0.08f})
        .box({width * 0.45f, 1.6f, 0}, {width * 0.36f, 0.5f, 0.08f}, 0.01f);
    s.paint(stripe).box({width / 2 + 0.02f, 1.08f, 0}, {width - 0.05f, 0.13f, 0.076f});
    return s;
}

Shapes doorFrame(Vec2 size, uint32_t color) {
    Shapes s;
    // The lintel is slightly deeper and wider than the posts it overlaps, so their faces do not
    // coincide and flicker.
    s.paint(color).box({0, size.y + 0.03f, 0}, {size.x + 0.15f, 0.08f, kFrameDepth + 0.004f}, 0.008f);
    s.mirrored([&] { s.box({size.x / 2 + 0.03f, size.y / 2, 0}, {0.08f, size.y, kFrameDepth}, 0.008f); });
    return s;
}

Shapes statusLamps(Vec2 size, uint32_t color) {
    Shapes s;
    // One box runs through the lintel and stands out 0.038 on both sides, so the lamp shows from
    // either side.
    s.glow(color).box({0, size.y + 0.03f, 0}, {0.3f, 0.04f, kFrameDepth + 0.08f}, 0.008f);
    return s;
}

}  // namespace vant

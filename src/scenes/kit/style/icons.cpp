/*
 * Draws the icons and the button, card and vignette faces in code, so none of them needs an image
 * file. Icons are strokes and shapes on a Sketch, chosen by one large switch, while faces are
 * painted pixel by pixel from a function that gives the colour at a point. The public functions
 * make a texture on its first request and keep it in a static, so later calls return the same one.
 */
#include "scenes/kit/style/icons.h"

#include "platform/renderer/texture.h"
#include "platform/ui/sketch.h"
#include "scenes/kit/style/palette.h"

namespace vant::style {

namespace {

// The icons are laid out in a square of 24 units whose y axis points down, with this point at its
// centre.
constexpr Vec2 kMiddle{12, 12};

// Angles work as on a clock face: 0 is at the top and they grow clockwise. onDial(90, 4) gives
// (16, 12), to the right of the middle, and onDial(0, 4) gives (12, 8), above it.
Vec2 onDial(float degrees, float radius) {
    return kMiddle + Vec2(std::sin(radians(degrees)), -std::cos(radians(degrees))) * radius;
}

// The first spoke points straight up and the rest follow at equal angles. Four spokes from 4.5 to
// 10.3 leave the centre free, and the upper one runs from (12, 7.5) to (12, 1.7).
Sketch& spokes(Sketch& sketch, int count, float from, float to) {
    for (int i = 0; i < count; ++i) sketch.line({onDial(360.0f * i / count, from), onDial(360.0f * i / count, to)});
    return sketch;
}

Sketch& eye(Sketch& sketch) {
    // The lids are arcs of two large circles whose centres lie 5 below and 5 above the middle.
    // With a radius of 11.2 they meet near (2, 12) and (22, 12), which makes the corners of the
    // eye.
    return sketch.arc({12, 17}, 11.2f, -63, 63).arc({12, 7}, 11.2f, 117, 243).disc(kMiddle, 3.2f);
}

Sketch& padlock(Sketch& sketch) {
    // Erasing is switched off again after the keyhole because the callers go on to draw the
    // shackle with the same sketch.
    return sketch.block({6, 11.5f}, {18, 20.5f}).erasing().line({{12, 14.5f}, {12, 17.5f}}).erasing(false);
}

Sketch& chevron(Sketch& sketch, float heading) {
    // The tip lies 4 from the middle in the given direction and the arms end 7.5 away, 115 degrees
    // to either side. A heading of 90 puts the tip at (16, 12) and the ends near (8.8, 5.2) and
    // (8.8, 18.8).
    return sketch.pen(3).line({onDial(heading - 115, 7.5f), onDial(heading, 4), onDial(heading + 115, 7.5f)});
}

Sketch& star(Sketch& sketch) {
    Sketch::Points points;
    // Ten points 36 degrees apart alternate between the outer and the inner radius, which gives
    // five tips. The lower tips reach only about 8.1 down against 10 up, so the shift of 0.8 evens
    // out the space above and below.
    for (int i = 0; i < 10; ++i) points.push_back(onDial(36.0f * i, i % 2 ? 4.4f : 10) + Vec2(0, 0.8f));
    return sketch.pen(1.2f).shape(points);
}

// clang-format off
Sketch& draw(Sketch& s, Icon icon) {
    // Calls paint in the order they are chained, and the pen width and erasing stay in force until
    // changed. A part that is to show over a cut therefore needs erasing(false) first, while an
    // icon may simply end in erasing.
    switch (icon) {
        case Icon::Hand:
            // The fingers stand 3.4 apart and the pen is 2.5 wide, so gaps of 0.9 remain between
            // them.
            return s.pen(2.5f).line({{8.4f, 13}, {8.4f, 4.8f}}).line({{11.8f, 12}, {11.8f, 3}})
                .line({{15.2f, 12}, {15.2f, 4}}).line({{18.6f, 14}, {18.6f, 7}}).line({{9, 18.5f}, {4, 12.8f}})
                .shape({{8.4f, 12.5f}, {18.6f, 12.5f}, {18.6f, 16.5f}, {16.5f, 20.6f}, {11, 20.6f}, {8.4f, 17.5f}});
        case Icon::Throw:
            return s.arc({17, 21}, 14, -88, -24).disc({17.5f, 6.5f}, 3.8f).arc({19, 22}, 10, -80, -30);
        case Icon::Drop:
            return s.line({{12, 3}, {12, 15}}).line({{7, 10.5f}, {12, 15.5f}, {17, 10.5f}})
                .line({{4, 16}, {4, 20.5f}, {20, 20.5f}, {20, 16}});
        case Icon::Crouch:
            return s.disc({15, 6.3f}, 2.6f).pen(3.4f).line({{12, 10.5f}, {8, 15.5f}}).pen(2.5f)
                .line({{8, 16}, {14, 16.8f}, {11, 21}, {14, 21}}).line({{12, 10.5f}, {15.5f, 13}, {19, 12.5f}});
        case Icon::Stand:
            return s.disc({12, 4}, 2.5f).pen(4).line({{12, 9.3f}, {12, 13.5f}}).pen(2.3f)
                .line({{11, 14}, {10, 21.5f}}).line({{13, 14}, {14, 21.5f}}).pen(2)
                .line({{7, 14}, {9, 8.6f}, {15, 8.6f}, {17, 14}});
        case Icon::Run:
            return s.disc({15.5f, 4}, 2.4f).pen(3.2f).line({{13.2f, 8.3f}, {10.8f, 13.5f}}).pen(2.2f)
                .line({{6, 10}, {8.5f, 7.3f}, {13.2f, 8}, {16, 11.5f}, {19.5f, 11.5f}})
                .line({{14, 21.5f}, {15, 16.5f}, {10.8f, 13.5f}, {8.5f, 17.8f}, {4, 18}});
        case Icon::Eye: return eye(s);
        // A stroke 5 wide is cut out before the one 2 wide is drawn along the same line, which
        // leaves a gap of 1.5 on both sides and keeps the bar apart from the eye.
        case Icon::Hidden: return eye(s).erasing().pen(5).line({{4, 4}, {20, 20}}).erasing(false).pen(2).line({{4, 4}, {20, 20}});
        case Icon::Bag:
            // The thin cut at y = 13 divides the bag into flap and body. The clasp comes after it
            // and covers the cut from 12 to 14.
            return s.block({3.5f, 8.5f}, {20.5f, 19.5f}).frame({9, 4.5f}, {15, 8.5f}).erasing().pen(1.2f)
                .line({{1, 13}, {23, 13}}).erasing(false).pen(2).block({11, 12}, {13, 14});
        case Icon::Crosshair: return spokes(s, 4, 4.5f, 10.3f).ring(kMiddle, 7.5f).disc(kMiddle, 1.3f);
        case Icon::Dot: return s.disc(kMiddle, 3);
        case Icon::Ring: return s.pen(1.5f).ring(kMiddle, 9).disc(kMiddle, 2.2f);
        case Icon::Blocked: return s.ring(kMiddle, 9).line({onDial(315, 9), onDial(135, 9)});
        // The arc runs past 360 to 410 so that it sweeps 310 degrees in one go. It ends at 50
        // degrees on the dial, near (18.1, 6.9), inside the triangle of the arrowhead.
        case Icon::Reload: return s.pen(2.4f).arc(kMiddle, 8, 100, 410).pen(1).shape({{21, 4}, {21, 10.5f}, {14.5f, 10}});
        case Icon::Flame:
            return s.disc({12, 15}, 7).pen(1).shape({{5.7f, 13.5f}, {7.5f, 8}, {9.3f, 10}, {12.5f, 2}, {14.5f, 6.5f}, {18.2f, 12.8f}})
                .erasing().disc({12, 17.3f}, 2.8f).shape({{10, 16.2f}, {12, 12.5f}, {14, 16.2f}});
        case Icon::Camera:
            return s.shape({{3, 8}, {7.5f, 8}, {9.5f, 5}, {14.5f, 5}, {16.5f, 8}, {21, 8}, {21, 19}, {3, 19}})
                .erasing().pen(1.7f).ring({12, 13}, 3.8f);
        case Icon::Note:
            return s.loop({{5, 3}, {14.5f, 3}, {19, 7.5f}, {19, 21}, {5, 21}}).pen(1.6f).line({{8.5f, 9}, {12, 9}})
                .line({{8.5f, 13}, {15.5f, 13}}).line({{8.5f, 17}, {15.5f, 17}});
        case Icon::Door: return s.frame({6, 3}, {18, 21}).line({{3, 21}, {21, 21}}).disc({14.5f, 12.5f}, 1.3f);
        case Icon::Key:
            return s.pen(2.4f).ring({7.5f, 16.5f}, 4).line({{10.5f, 13.5f}, {20, 4}}).line({{18.5f, 5.5f}, {21, 8}})
                .line({{15, 9}, {17.3f, 11.3f}});
        case Icon::Lock: return padlock(s).arc({12, 7}, 4, -90, 90).line({{8, 7}, {8, 11}}).line({{16, 7}, {16, 11}});
        // Compared with the closed lock the arc stops at 70 degrees and has no right leg, so the
        // shackle hangs open on that side.
        case Icon::Unlocked: return padlock(s).arc({12, 6.5f}, 4, -90, 70).line({{8, 6.5f}, {8, 11}});
        case Icon::Coin: return s.disc(kMiddle, 10).erasing().pen(1.1f).ring(kMiddle, 7.4f).pen(2.2f).line({{12, 8.7f}, {12, 15.3f}});
        case Icon::Gift:
            return s.pen(1).block({3, 8}, {21, 11}).block({4.5f, 13.3f}, {19.5f, 21}).erasing().pen(2).line({{12, 7}, {12, 22}})
                .erasing(false).pen(1.6f).loop({{12, 7}, {9, 2.8f}, {6.5f, 4}, {7.5f, 6.5f}}).loop({{12, 7}, {15, 2.8f}, {17.5f, 4}, {16.5f, 6.5f}});
        case Icon::Star: return star(s);
        case Icon::Trophy:
            return s.shape({{7.5f, 3.5f}, {16.5f, 3.5f}, {16, 10.5f}, {12, 14}, {8, 10.5f}}).line({{12, 14}, {12, 19}})
                .block({8, 19.5f}, {16, 20.5f}).pen(1.5f).line({{7, 5.5f}, {3, 5.5f}, {3.7f, 9.5f}, {8, 11.5f}})
                .line({{17, 5.5f}, {21, 5.5f}, {20.3f, 9.5f}, {16, 11.5f}});
        case Icon::Bulb:
            return s.disc({12, 8.7f}, 6.7f).shape({{8, 12}, {16, 12}, {14.3f, 16}, {9.7f, 16}}).pen(1.6f)
                .line({{9.5f, 19}, {14.5f, 19}}).line({{10.7f, 21.5f}, {13.3f, 21.5f}});
        case Icon::Skull:
            // The last two cuts, at x = 10.3 and 13.7, split the jaw into three teeth.
            return s.disc({12, 10.5f}, 8.5f).block({8, 16}, {16, 21}).erasing().disc({8.5f, 11.5f}, 2.3f).disc({15.5f, 11.5f}, 2.3f)
                .pen(1).shape({{12, 14.7f}, {11.3f, 16.2f}, {12.7f, 16.2f}}).line({{10.3f, 19.3f}, {10.3f, 23}}).line({{13.7f, 19.3f}, {13.7f, 23}});
        case Icon::Heart: return s.disc({7.6f, 9}, 5.2f).disc({16.4f, 9}, 5.2f).shape({{4.6f, 11.9f}, {12, 9}, {19.4f, 11.9f}, {12, 19.8f}});
        case Icon::Bolt: return s.pen(1).shape({{14, 2}, {5, 13.5f}, {11, 13.5f}, {10, 22}, {19, 10.5f}, {13, 10.5f}});
        case Icon::Bomb:
            return s.disc({10, 14.5f}, 7.5f).pen(4).line({{13, 11}, {15.3f, 8.5f}}).pen(1.4f).line({{16, 8}, {18, 4.8f}, {20, 4.5f}}).disc({20.5f, 4}, 1.7f);
        case Icon::Car:
            return s.loop({{5, 11}, {7, 5.5f}, {17, 5.5f}, {19, 11}}).block({3.5f, 11.5f}, {20.5f, 16}).block({4.5f, 16}, {6, 19})
                .block({18, 16}, {19.5f, 19}).erasing().disc({6.7f, 13.7f}, 1.4f).disc({17.3f, 13.7f}, 1.4f);
        case Icon::Clock: return s.ring(kMiddle, 9).line({{12, 7}, kMiddle, {15.5f, 14}});
        case Icon::Calendar:
            return s.frame({4, 5.5f}, {20, 20.5f}).block({4, 5.5f}, {20, 8.5f}).line({{8, 3}, {8, 5}}).line({{16, 3}, {16, 5}})
                .block({14, 15}, {15.7f, 16.5f});
        // The shoulders are a large disc with everything below y = 22 erased. Its top is at 22 -
        // 8.6 = 13.4 and the head ends at 11.7, so a narrow neck gap remains.
        case Icon::Person: return s.disc({12, 7.3f}, 4.4f).disc({12, 22}, 8.6f).erasing().block({0, 22}, {24, 25});
        case Icon::Snowflake:
            // Each arm gets a small V that opens outwards, from radius 6 on the spoke to radius 9
            // at 17 degrees on either side. Multiples of 60 are exact as floats, so the loop runs
            // six times.
            for (float angle = 0; angle < 360; angle += 60) s.pen(1.5f).line({onDial(angle - 17, 9), onDial(angle, 6), onDial(angle + 17, 9)});
            return spokes(s, 6, 0, 10);
        case Icon::Menu: return s.pen(2.4f).line({{4, 6}, {20, 6}}).line({{4, 12}, {20, 12}}).line({{4, 18}, {20, 18}});
        // The teeth are short thick spokes whose inner ends vanish under the disc of 7.6, leaving
        // them to stand out beyond it. The hole has to be cut last.
        case Icon::Gear: return spokes(s.pen(3.6f), 8, 6, 8.6f).disc(kMiddle, 7.6f).erasing().disc(kMiddle, 3.3f);
        case Icon::Home:
            return s.shape({{12, 3.5f}, {21, 11.5f}, {18, 11.5f}, {18, 20}, {6, 20}, {6, 11.5f}, {3, 11.5f}}).erasing().block({11, 15}, {13, 23});
        case Icon::Play: return s.shape({{7.5f, 5}, {19.5f, 12}, {7.5f, 19}});
        case Icon::Pause: return s.block({7, 5}, {9, 19}).block({15, 5}, {17, 19});
        case Icon::Skip: return s.shape({{5, 6}, {14.5f, 12}, {5, 18}}).pen(2.6f).line({{18.7f, 6}, {18.7f, 18}});
        case Icon::Video: return s.block({3, 6}, {21, 18}).erasing().pen(1).shape({{10, 8.8f}, {15.3f, 12}, {10, 15.2f}});
        case Icon::Close: return s.pen(2.6f).line({{6, 6}, {18, 18}}).line({{18, 6}, {6, 18}});
        case Icon::Check: return s.pen(2.8f).line({{4.5f, 12.5f}, {9.5f, 17.5f}, {19.5f, 6.5f}});
        case Icon::Plus: return spokes(s.pen(2.6f), 4, 0, 7.5f);
        case Icon::Minus: return s.pen(2.6f).line({{4.5f, 12}, {19.5f, 12}});
        case Icon::Info: return s.ring(kMiddle, 9.5f).disc({12, 7.6f}, 1.4f).line({{12, 11.3f}, {12, 16.7f}});
        case Icon::Warning: return s.shape({{12, 3.5f}, {21.5f, 20}, {2.5f, 20}}).erasing().line({{12, 9}, {12, 14}}).disc({12, 17.4f}, 1.25f);
        case Icon::Question:
            return s.pen(2.6f).arc({12, 8}, 4.5f, -85, 140).line({{14.9f, 11.4f}, {12, 13.7f}, {12, 15.3f}}).disc({12, 20}, 1.7f);
        // The ring is open from 320 through 0 to 40 degrees, and the upright line passes through
        // that gap.
        case Icon::Power: return s.pen(2.3f).arc({12, 13}, 8, 40, 320).line({{12, 3}, {12, 12}});
        case Icon::Speaker:
            return s.shape({{3.5f, 10}, {7, 10}, {11.5f, 5.5f}, {11.5f, 18.5f}, {7, 14}, {3.5f, 14}}).pen(1.8f).arc(kMiddle, 4.7f, 50, 130).arc(kMiddle, 8.8f, 45, 135);
        case Icon::Globe:
            // The two meridians are arcs around points left and right of the middle. They bulge to
            // x = 16 and x = 8 and meet close to the top and bottom of the ring.
            return s.pen(1.6f).ring(kMiddle, 9.3f).line({{3, 12}, {21, 12}}).arc({3, 12}, 13, 45, 135).arc({21, 12}, 13, 225, 315);
        case Icon::Gamepad:
            return s.pen(6).shape({{7, 8.5f}, {17, 8.5f}, {19.3f, 16}, {16, 13}, {8, 13}, {4.7f, 16}}).erasing().pen(1.4f)
                .line({{5.5f, 10.7f}, {9.5f, 10.7f}}).line({{7.5f, 8.7f}, {7.5f, 12.7f}}).disc({15.3f, 11.8f}, 1.15f).disc({17.7f, 9.6f}, 1.15f);
        case Icon::Link:
            return s.line({{10, 5}, {4, 5}, {4, 20}, {19, 20}, {19, 14}}).line({{11, 13}, {20, 4}}).line({{14.5f, 3.5f}, {20.5f, 3.5f}, {20.5f, 9.5f}});
        case Icon::Up: return chevron(s, 0);
        case Icon::Down: return chevron(s, 180);
        case Icon::Left: return chevron(s, 270);
        case Icon::Right: return chevron(s, 90);
    }
    // Only a value without a case gets here, and its sketch is still blank.
    return s;
}
// clang-format on

constexpr int kFacePixels = 128;

/// `colorAt` gets points within -1..1.
TexturePtr paintFace(Color (*colorAt)(Vec2)) {
    Image image(kFacePixels, kFacePixels);
    for (int y = 0; y < kFacePixels; ++y) {
        // Adding a half samples the middle of a pixel, which keeps the face symmetrical: the first
        // column gives 0.5 / 64 - 1 = -0.992 and the last one 0.992.
        for (int x = 0; x < kFacePixels; ++x)
            image.setPixel(x, y, colorAt(Vec2(x + 0.5f, y + 0.5f) / (kFacePixels / 2.0f) - 1.0f));
    }
    return makeTexture(std::move(image), kPlainPicture);
}

/// The colour at that many pixels inside the edge of a face.
Color rimmed(float depth, float rimWidth, Color rim, Color inside) {
    // With a rim of 2.5 the change to the inner colour runs from 2.5 to 4 pixels inside the edge.
    const Color color = lerp(rim, inside, (depth - rimWidth) / 1.5f);
    // The alpha climbs from nothing to the colour's own over the first 1.5 pixels, which smooths
    // the outline. A negative depth is clamped to fully transparent, so callers may pass points
    // outside the shape.
    return color.withAlpha(color.a * clamp01(depth / 1.5f));
}

}  // namespace

TexturePtr spriteOf(Icon icon) {
    static std::array<TexturePtr, kIconCount> drawn;
    // The slot is taken by reference, so the assignment below fills the cache. The enumerator is
    // the index, so kIconCount must cover the whole enum.
    TexturePtr& sprite = drawn[size_t(icon)];
    if (Sketch sketch; !sprite) sprite = draw(sketch, icon).sprite();
    return sprite;
}

TexturePtr discSprite() {
    static const TexturePtr sprite = paintFace([](Vec2 point) {
        // Half the face is 64 pixels, so the depth is 64 at the centre, 0 on the circle and
        // negative in the corners.
        return rimmed((1 - length(point)) * kFacePixels / 2, 2.5f, kText.withAlpha(0.5f), kBackdrop.withAlpha(0.6f));
    });
    return sprite;
}

TexturePtr cardSprite() {
    static const TexturePtr sprite = paintFace([](Vec2 point) {
        constexpr float kCorner = 0.08f;
        // Only the part of a point beyond 0.92 counts, which rounds the corners. At (0.95, 0) the
        // excess is 0.03 and the depth 0.05, or 3.2 pixels. Further in, the depth stays at 0.08,
        // about 5 pixels, which is well past the rim, so the rest shows the plain gradient.
        const float depth = kCorner - length(glm::max(glm::abs(point) - (1 - kCorner), Vec2(0)));
        return rimmed(depth * kFacePixels / 2, 1, kLine, lerp(kSurface, kControl, (point.y + 1) / 2));
    });
    return sprite;
}

TexturePtr vignetteSprite() {
    // The middle is clear out to 0.4 and the alpha is full from 1.35, a distance that only the
    // corners exceed. Halfway along a side, at a distance of 1, it is about 0.69. The colour is
    // white so that the picture using it can tint it.
    static const TexturePtr sprite = paintFace(
        [](Vec2 point) { return colors::white.withAlpha(smoothStep(0, 1, inverseLerp(0.4f, 1.35f, length(point)))); });
    return sprite;
}

}  // namespace vant::style

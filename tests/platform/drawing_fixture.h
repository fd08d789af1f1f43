#pragma once

#include "platform/renderer.h"
#include "support/test_screen.h"
#include "support/world_test.h"

namespace vant {

/// A small square screen, and a camera at the origin whose view is as wide and high as twice the distance.
class DrawingTest : public WorldTest {
protected:
    static constexpr int kSide = 128;
    static constexpr Color kBackground{0, 0, 0.2f};

    DrawingTest() {
        camera.fieldOfView = 90;
        camera.background = kBackground;
        setQualityLevel(0);
    }

    /// A square that faces the camera.
    static MeshRenderer& square(Vec3 position, float side, MaterialPtr material) {
        return createObject("Square", position).add<MeshRenderer>(makeQuadMesh(Vec2(side)), std::move(material));
    }
    static MeshRenderer& square(Vec3 position, float side, Color unlit) {
        return square(position, side, makeUnlitMaterial(unlit));
    }
    /// Red at the bottom left, green at the bottom right, blue at the top left and white at the top right.
    static TexturePtr quarters() {
        Image image(2, 2, colors::white);
        image.setPixel(0, 0, colors::red);
        image.setPixel(1, 0, colors::green);
        image.setPixel(0, 1, colors::blue);
        return makeTexture(image, {.mipMaps = false, .smooth = false});
    }

    /// What is drawn now at a point of the viewport.
    Color at(float x, float y) { return screen.capture().pixel(int(x * kSide), int(y * kSide)); }
    Color middle() { return at(0.5f, 0.5f); }
    Color at(Vec3 point) {
        const Vec3 seen = camera.worldToViewport(point);
        return at(seen.x, seen.y);
    }
    DrawCounts counts() {
        screen.capture();
        return screen.drawCounts();
    }

    TestScreen screen{Vec2(kSide)};
    Camera& camera = createObject("Camera").add<Camera>();
};

constexpr Color grey(float level) { return {level, level, level}; }

}  // namespace vant

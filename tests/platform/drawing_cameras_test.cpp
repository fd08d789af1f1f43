/*
 * Draws small scenes through one or more cameras and checks the pixels, or the number of calls and
 * triangles that they cost. Reading a colour or the counts captures the screen afresh, so a
 * changed setting shows in the next check without a step of the world. The main camera sits at the
 * origin with a view of 90 degrees: at distance d the screen spans 2d, which is what the positions
 * and sizes in the tests are worked out from.
 */
#include <numeric>

#include "drawing_fixture.h"
#include "platform/device.h"

namespace vant {
namespace {

using Cameras = DrawingTest;

// Works at a quarter and an eighth of the size, so that a small blur there spreads wide on the
// full picture. The steps depend on each other: the quarter picture is written from the source,
// read to make the eighth, and written again from it before the last pass combines it with the
// source.
struct Bloom : ImageEffect {
    MaterialPtr material = makeBloomMaterial();

    void apply(ImagePasses& passes, const Texture& source, Texture& destination) override {
        material->setFloat("_Spread", 1);
        material->setVector("_ThresholdParams", {1, -0.25f, 0, 0});
        material->setFloat("_BloomIntensity", 1);
        const TexturePtr quarter = passes.temporary(source.width() / 4, source.height() / 4);
        const TexturePtr eighth = passes.temporary(source.width() / 8, source.height() / 8);
        passes.copy(source, *quarter, *material, 0);
        passes.copy(*quarter, *eighth, *material, 1);
        passes.copy(*eighth, *quarter, *material, 2);
        material->setTexture("_BloomTex", quarter);
        passes.copy(source, destination, *material, 3);
    }
};

TEST_F(Cameras, ALaterCameraDrawsItsOwnLayersOverAnEarlierOne) {
    constexpr int kHeld = 9;
    square({0, 0, 1}, 1.5f, colors::red);
    square({0, 0, 5}, 2, colors::green).object().setLayer(kHeld);
    camera.layers = LayerMask::allBut({kHeld});
    Camera& hand = camera.object().addChild("Hand").add<Camera>();
    hand.layers = LayerMask::of({kHeld});
    // The green square is 5 m away and the red one 1 m. It shows on top only because the depths of
    // the first camera are cleared before this one draws.
    hand.clear = Camera::Clear::DepthOnly;
    hand.depth = 1;
    for (int quality : {0, 2}) {
        setQualityLevel(quality);
        EXPECT_THAT(middle(), IsColor(colors::green));
        EXPECT_THAT(at(0.2f, 0.5f), IsColor(colors::red));
    }
    // With the depths kept, the nearer red square hides the green one again.
    hand.clear = Camera::Clear::Nothing;
    EXPECT_THAT(middle(), IsColor(colors::red));

    hand.clear = Camera::Clear::DepthOnly;
    camera.object().add<Bloom>();
    EXPECT_THAT(middle(), IsColor(colors::green));
    // Now the hand's camera draws first, and what it drew is covered by the main one.
    hand.depth = -1;
    EXPECT_THAT(middle(), IsColor(colors::red));
}

TEST_F(Cameras, APhotographIsReadBackUprightAndKeepsItsMoment) {
    MeshRenderer& subject = square({0, 0, 1}, 2, makeUnlitMaterial(colors::white, quarters()));
    camera.enabled = false;
    camera.target = makeRenderTarget(30, 30);
    EXPECT_THAT(camera.target->readBack().pixel(5, 5), IsColor(colors::black));
    camera.renderNow();
    // Switched off after the photograph is taken and before it is read, to show that the target
    // keeps the moment and is not drawn again.
    subject.enabled = false;

    const Image photo = camera.target->readBack();
    EXPECT_EQ(photo.width(), 30);
    // The bottom left of the texture is red, so a low y is the bottom of the picture read back.
    EXPECT_THAT(photo.pixel(5, 5), IsColor(colors::red));
    EXPECT_THAT(photo.pixel(5, 25), IsColor(colors::blue));

    camera.target = nullptr;
    camera.enabled = true;
    setAmbientLight(LightProbe::uniform(Vec3(0.5f)));
    createObject("Print", {0, 0, 1}).add<PictureRenderer>().setPicture(makeTexture(photo, kPlainPicture));
    // The print is lit: its green lower right quarter comes out at half strength under an ambient
    // light of 0.5.
    EXPECT_THAT(at(0.6f, 0.4f), IsColor(Color{0, 0.5f, 0}));
}

TEST_F(Cameras, AMonitorShowsWhatARunningCameraSees) {
    Camera& security = createObject("Security", {50, 0, 0}).add<Camera>();
    security.target = makeRenderTarget(16, 16);
    // By depth alone this camera would draw after the main one. As a single frame is captured, its
    // target has to be filled before the monitor is drawn.
    security.depth = 5;
    square({50, 0, 1}, 5, colors::yellow);
    square({0, 0, 1}, 1, makeUnlitMaterial(colors::white, security.target));
    EXPECT_THAT(middle(), IsColor(colors::yellow));
}

TEST_F(Cameras, BloomSpreadsWhatIsBrightAndLeavesTheRest) {
    square({-1, 0, 2}, 0.6f, colors::white);
    square({1, 0, 2}, 0.6f, grey(0.3f));
    Bloom& bloom = camera.object().add<Bloom>();
    // The square's top edge is at y = 0.3, so this point lies 0.15 m above it and can be lit only
    // by the spread.
    EXPECT_GT(at({-1, 0.45f, 2}).r, 0.08f);
    EXPECT_THAT(at({1, 0.45f, 2}), IsColor(kBackground));
    EXPECT_THAT(at({1, 0, 2}), IsColor(grey(0.3f)));
    bloom.enabled = false;
    EXPECT_THAT(at({-1, 0.45f, 2}), IsColor(kBackground));
}

TEST_F(Cameras, TheFinestQualitySmoothsSlantedEdges) {
    square({0, 0, 2}, 2, colors::green).object().setAngles({0, 0, 30});
    const auto blendedPixels = [&] {
        const Image frame = screen.capture();
        int count = 0;
        // Counts the pixels whose green lies between 0.1 and 0.9. The background has 0 and the
        // square 1, so only blended edges count.
        for (int i = 0; i < kSide * kSide; ++i) count += std::abs(frame.pixel(i % kSide, i / kSide).g - 0.5f) < 0.4f;
        return count;
    };
    EXPECT_EQ(blendedPixels(), 0);
    // A level beyond the last is brought back to the last.
    setQualityLevel(kQualityLevelCount + 3);
    EXPECT_EQ(qualityLevel(), kQualityLevelCount - 1);
    EXPECT_GT(blendedPixels(), 100);
}

TEST_F(Cameras, TheOverlayStaysSharpOverAViewThatIsDrawnSmaller) {
    device::setScreen({64, 1440});
    square({0, 0, 1}, 1, colors::red);
    // A line a single pixel high: were the overlay scaled along with the view, it would smear into
    // row 720, where red is expected.
    paintingOverlay().add([](FlatDrawing& drawing) { drawing.addRect({}, {{0, 721}, {64, 1}}, colors::green); });
    const Image frame = screen.capture();
    EXPECT_THAT(frame.pixel(32, 720), IsColor(colors::red));
    EXPECT_THAT(frame.pixel(32, 721), IsColor(colors::green));
    EXPECT_THAT(frame.pixel(32, 1400), IsColor(kBackground));
}

TEST_F(Cameras, AScenesFirstFrameBuildsTheProgramsAndSendsTheTexturesOfWhatIsHiddenAsleepOrUnlit) {
    square({0, 0, 1}, 1, colors::red);
    const MaterialPtr holed = makeMaterial(colors::white, quarters());
    holed->blend = Material::Blend::Cutout;
    holed->doubleSided = true;
    // Behind the camera, so it is out of view in the first frame and is the one thing seen once
    // the camera turns round.
    square({0, 0, -1}, 1, holed);
    MeshRenderer& asleep = square({0, 0, 0.5f}, 0.5f, makeMaterial(colors::white));
    asleep.object().setActive(false);
    // They are drawn alike, so preparing draws only one of the two.
    std::vector<Object*> pictures;
    for (float x : {-0.6f, 0.6f})
        pictures.push_back(&square({x, 0, 0.5f}, 0.2f, makeMaterial(colors::white, quarters())).object());
    for (Object* picture : pictures) picture->setActive(false);
    Light& lamp = createObject("Lamp", {0, 0, 0.3f}).add<Light>();
    lamp.color = colors::green;
    lamp.enabled = false;
    const DrawCounts first = counts();
    EXPECT_GT(first.programsBuilt, 0);
    EXPECT_EQ(first.calls, 1) << "the preparation is not counted";

    asleep.object().setActive(true);
    for (Object* picture : pictures) picture->setActive(true);
    lamp.enabled = true;
    const DrawCounts awake = counts();
    EXPECT_EQ(awake.programsBuilt, 0);
    // Each picture has a texture of its own, so both must have been sent in the first frame, even
    // though one draw stood for the two.
    EXPECT_EQ(awake.texturesSent, 0);
    EXPECT_GT(middle().g, 0.5f);
    camera.object().setAngles({0, 180, 0});
    const DrawCounts behind = counts();
    EXPECT_EQ(behind.programsBuilt, 0);
    EXPECT_EQ(behind.calls, 1);
}

TEST_F(Cameras, OfAThingInViewOnlyTrianglesThatCoverAPixelCentreAreDrawn) {
    // One metre away the view is two metres wide, and the middle of the screen lies between two pixels.
    constexpr float kPixel = 2.0f / kSide;
    const auto triangleAt = [](Vec3 corner, float side) {
        return std::vector<Vertex>{{corner}, {corner + Vec3(0, side, 0)}, {corner + Vec3(side, 0, 0)}};
    };
    std::vector<Vertex> corners;
    // In pixels from the middle of the screen, where the nearest centres are at 0.5 either way:
    // the second triangle spans 0.05 to 0.35 and misses them. The fourth starts at (0.05, -0.95)
    // with sides of 1.4 and holds the centre (0.5, -0.5), since 0.45 + 0.45 is less than 1.4. The
    // third begins at x = 1.5, beyond the edge of the view at 1.
    for (const auto& [corner, side] : {std::pair{Vec3(-0.5f, -0.5f, 1), 0.4f},
                                       {Vec3(0.05f * kPixel, 0.05f * kPixel, 1), 0.3f * kPixel},
                                       {Vec3(1.5f, 0, 1), 1.0f},
                                       {Vec3(0.05f * kPixel, -0.95f * kPixel, 1), 1.4f * kPixel}}) {
        const std::vector<Vertex> triangle = triangleAt(corner, side);
        corners.insert(corners.end(), triangle.begin(), triangle.end());
    }
    std::vector<uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    const MaterialPtr red = makeUnlitMaterial(colors::red);
    red->doubleSided = true;
    createObject("Triangles").add<MeshRenderer>(makeMesh(corners, indices), red);

    EXPECT_EQ(counts().triangles, 2) << "the one in the corner of a pixel and the one beyond the edge are left out";
    EXPECT_THAT(at({-0.45f, -0.45f, 1}), IsColor(colors::red));
    EXPECT_THAT(at({0.5f * kPixel, -0.5f * kPixel, 1}), IsColor(colors::red));
}

TEST_F(Cameras, SmallThingsShareACallAndWhatIsOutOfViewCostsNone) {
    // The squares share these two materials, which is what lets a hundred of them go out in two
    // calls. A square made from a colour gets a material of its own.
    const MaterialPtr materials[] = {makeUnlitMaterial(colors::red), makeUnlitMaterial(colors::green)};
    for (int i = 0; i < 100; ++i) {
        square({i % 10 - 4.5f, i / 10 - 4.5f, 10}, 0.8f, materials[i % 2]);
        square({i, 0, -3}, 1, colors::blue);
    }
    EXPECT_EQ(counts().calls, 2);
    EXPECT_EQ(counts().triangles, 200);
    EXPECT_THAT(at({-4.5f, 2.5f, 10}), IsColor(colors::red));
    EXPECT_THAT(at({4.5f, -0.5f, 10}), IsColor(colors::green));
}

TEST_F(Cameras, OfALargeMeshOnlyWhatFacesTheCameraInViewIsDrawn) {
    std::vector<PlacedMesh> parts;
    // 240 squares at each pose: in view and facing the camera, in view with their backs to it, and
    // behind the camera but turned towards it. Only the first group may be drawn, 480 triangles of
    // 1440.
    for (const Pose& pose : {Pose{{0, 0, 3}}, Pose{{0, 0, 2}, euler(0, 180, 0)}, Pose{{0, 0, -3}, euler(0, 180, 0)}}) {
        parts.insert(parts.end(), 240, {makeQuadMesh(), composeMatrix(pose.position, pose.rotation, Vec3(1))});
    }
    const MeshPtr mesh = combineMeshes(parts);
    // Camera and mesh are moved and turned together, so the choice must allow for the object's
    // pose and not go by the mesh's own coordinates.
    camera.object().setPose({{7, 0, 0}, euler(0, 90, 0)});
    camera.object().addChild("Room").add<MeshRenderer>(mesh, makeUnlitMaterial(colors::red));
    // In perspective, whether a triangle faces the camera depends on where the eye is; in an
    // orthographic view it depends on the direction alone.
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_THAT(middle(), IsColor(colors::red));
        EXPECT_EQ(counts().triangles, 480);
    }

    for (Vertex& vertex : mesh->vertices) vertex.position.x += 2;
    // The choice of what to draw has to follow the moved vertices. The mesh's x axis points along
    // -z in the world here, so the squares move from (10, 0, 0) to (10, 0, -2).
    mesh->markChanged();
    EXPECT_THAT(middle(), IsColor(kBackground));
    EXPECT_THAT(at({10, 0, -2}), IsColor(colors::red));
}

TEST_F(Cameras, OccludersSkipOnlyWhatIsWhollyBehindThem) {
    // A wall with a doorway from x = -0.5 to 0.5, and another that runs past the camera on its right.
    createObject("Walls", {0, 0, 3}).add<Occluder>().panels = {
        {{{-9, -9, 0}, {-9, 9, 0}, {-0.5f, 9, 0}, {-0.5f, -9, 0}}},
        {{{0.5f, -9, 0}, {0.5f, 9, 0}, {9, 9, 0}, {9, -9, 0}}},
        {{{1, -9, -8}, {1, 9, -8}, {1, 9, 0}, {1, -9, 0}}},
    };
    MeshRenderer& thing = square({}, 1, colors::red);
    thing.sharedMaterial()->doubleSided = true;
    // Its triangles stand in view, wherever its bounds say that it is.
    for (Vertex& corner : thing.mesh->vertices) corner.position.z = 1;
    thing.mesh->markChanged();
    // The sight line past the doorway's edge, at x = -0.5 and z = 3, reaches x = -1 at z = 6. A
    // box there that extends to the right of -1 can be seen and has to be drawn.
    const struct {
        const char* what;
        Bounds box;
        bool drawn;
    } cases[] = {
        {"behind the wall", Bounds::around({-3, 0, 6}, Vec3(1)), false},
        {"through the doorway", Bounds::around({0, 0, 9}, Vec3(1)), true},
        {"peeping past its edge", Bounds::around({-1.45f, 0, 6}, {1, 1, 0}), true},
        {"in front of the wall", Bounds::around({-1, 0, 2}, Vec3(0.5f)), true},
        {"hanging on the wall", Bounds::around({-2, 0, 3}, {1, 1, 0}), true},
        {"the room next door", {{1.1f, -1, -4}, {6, 2, 2.9f}}, false},
        {"the room around the camera", {{-5, -1, -4}, {0.9f, 2, 2.9f}}, true},
    };
    for (const auto& [what, box, drawn] : cases) {
        thing.mesh->setBounds(box);
        EXPECT_EQ(counts().calls, int(drawn)) << what;
    }
    thing.mesh->setBounds(cases[0].box);
    // A thing drawn on top shows through walls, so the wall must not hide it, though its bounds
    // are wholly behind.
    thing.sharedMaterial()->alwaysOnTop = true;
    EXPECT_EQ(counts().calls, 1);
}

}  // namespace
}  // namespace vant

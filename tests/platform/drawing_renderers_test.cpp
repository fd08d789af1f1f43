/*
 * Checks what the different renderers put on the screen: meshes, jointed figures, instances,
 * lines, billboards, particles, outlines and flat drawings, and the place at which a moving body
 * is drawn. The tests set up one thing, sample colours at points chosen just inside or outside its
 * shape, and where sharing matters count the calls as well. Points given in the world are turned
 * into pixels through the camera, while the flat drawings of the overlay use pixels directly, 128
 * to a side.
 */
#include "drawing_fixture.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace vant {
namespace {

using Renderers = DrawingTest;

PlacedMesh squareAt(Vec3 position) { return {makeQuadMesh(), composeMatrix(position, {}, Vec3(1))}; }

// The points are spread evenly, starting on the x axis, so a shape can be probed all the way
// round.
std::vector<Vec2> ring(float radius, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i)
        points.push_back(radius * Vec2(std::cos(i * 2 * kPi / count), std::sin(i * 2 * kPi / count)));
    return points;
}

TEST_F(Renderers, EachSubMeshTakesItsOwnMaterial) {
    // The empty part in the middle must add nothing: the second square's indices still start at 6,
    // right after the first one's.
    const MeshPtr pair = combineMeshes(std::array{squareAt({-1, 0, 2}), PlacedMesh{}, squareAt({1, 0, 2})});
    pair->subMeshes = {{0, 6}, {6, 6}};
    MeshRenderer& can = createObject("Can").add<MeshRenderer>(pair, makeUnlitMaterial(colors::red));
    // The second sub-mesh has no material yet and so is not drawn.
    EXPECT_THAT(at({1, 0, 2}), IsColor(kBackground));
    can.setMaterial(makeUnlitMaterial(colors::green), 1);
    EXPECT_THAT(at({-1, 0, 2}), IsColor(colors::red));
    EXPECT_THAT(at({1, 0, 2}), IsColor(colors::green));
}

TEST_F(Renderers, AFigureFollowsItsJointsInOneCall) {
    Object& figure = createObject("Figure", {0, 0, 4});
    Object& hand = figure.addChild("Hand", {2, 0, 0});
    const MeshPtr mesh = combineMeshes(std::array{squareAt({0, 0, 0}), squareAt({2, 0, 0})});
    // The comparison gives joint 1 to the square about x = 2, whose corners lie at 1.5 and 2.5,
    // and joint 0 to the other.
    for (Vertex& vertex : mesh->vertices) vertex.joint = vertex.position.x > 1;
    figure.add<JointedRenderer>(mesh, makeUnlitMaterial(colors::red)).bindToJoints({figure, hand});
    // Moved only after binding, because the pose at that time is the one the mesh was shaped for.
    // The square then follows the hand from (2, 0, 4) to (0, 2, 4).
    hand.setLocalPosition({0, 2, 0});
    EXPECT_THAT(at({0, 2, 4}), IsColor(colors::red));
    EXPECT_THAT(at({2, 0, 4}), IsColor(kBackground));
    EXPECT_EQ(counts().calls, 1);

    // A fallen body may lie far from its root.
    figure.setPosition({0, 0, -30});
    // Set after the figure has moved, since the hand is its child and would be carried along. The
    // figure itself is now far behind the camera, so it must be judged in view by its joints.
    hand.setPosition({0, 0, 4});
    EXPECT_THAT(middle(), IsColor(colors::red));
    hand.setActive(false);
    EXPECT_THAT(middle(), IsColor(kBackground));
}

TEST_F(Renderers, InstancesAreDrawnInOneCallForOneFrame) {
    // Asked for once, this lasts through all the captures of the current frame and is gone after
    // the next step.
    drawInstanced({.mesh = makeQuadMesh(),
                   .material = makeUnlitMaterial(colors::red),
                   .matrices = {squareAt({-2, 0, 4}).matrix, squareAt({2, 1, 4}).matrix}});
    EXPECT_THAT(at({-2, 0, 4}), IsColor(colors::red));
    EXPECT_THAT(at({2, 1, 4}), IsColor(colors::red));
    EXPECT_EQ(counts().calls, 1);
    stepFrames();
    EXPECT_EQ(counts().calls, 0);
}

TEST_F(Renderers, ALineKeepsItsWidthRoundACorner) {
    LineRenderer& line = createObject("Line").add<LineRenderer>();
    EXPECT_THAT(middle(), IsColor(kBackground));
    // The corner is given twice, so one piece has no length and no direction, and the line has to
    // turn there all the same.
    line.points = {{-2, 0, 4}, {0, 0, 4}, {0, 0, 4}, {0, 2, 4}};
    line.width = 0.6f;
    // The line reaches 0.3 m to either side. The second point lies on the outer side of the
    // corner, which stays open if the two pieces are merely laid end to end.
    for (Vec3 on : {Vec3(-1, 0.2f, 4), Vec3(0.2f, -0.2f, 4), Vec3(-0.2f, 1.5f, 4)}) {
        EXPECT_THAT(at(on), IsColor(colors::white));
    }
    EXPECT_THAT(at({-1, 0.45f, 4}), IsColor(kBackground));
}

TEST_F(Renderers, BillboardsFaceTheCameraFromAnySide) {
    BillboardRenderer& smoke = createObject("Smoke").add<BillboardRenderer>();
    smoke.setMaterial(makeUnlitMaterial(colors::white, quarters()));
    smoke.billboards = {{.position = {2, 0, 0}, .size = {2, 2}}};
    camera.object().lookAt({2, 0, 0});
    // The billboard is 2 m wide and 2 m away, so it covers the screen from 0.25 to 0.75 and shows
    // its lower left quarter here.
    EXPECT_THAT(at(0.4f, 0.4f), IsColor(colors::red));
    EXPECT_THAT(at(0.6f, 0.4f), IsColor(colors::green));
    smoke.billboards[0].stretch = {0, -2, 0};
    // This height lies above the plain billboard's top at 0.75, so it has been lengthened.
    // Stretched downwards, the picture is also turned upside down, which brings its red corner to
    // the upper right.
    EXPECT_THAT(at(0.6f, 0.95f), IsColor(colors::red));
}

TEST_F(Renderers, ARoundBillboardCoversTheWholeCircleInsideIt) {
    BillboardRenderer& glow = createObject("Glow").add<BillboardRenderer>();
    glow.setMaterial(makeUnlitMaterial(colors::white));
    glow.showsRoundPictures = true;
    for (float roll : {0.0f, 100.0f}) {
        glow.billboards = {{.position = {0, 0, 4}, .size = {2, 2}, .roll = roll}};
        // The circle inside a square of 2 m has a radius of 1, so these points lie just within its
        // rim, whichever way it is rolled.
        for (Vec2 rim : ring(0.97f, 24)) EXPECT_THAT(at(Vec3(rim, 4)), IsColor(colors::white)) << roll;
    }
}

TEST_F(Renderers, AParticleShowsItsWholeRoundShapeAndNothingAroundIt) {
    createObject("Flake", {0, 0, 4})
        .add<ParticleEmitter>(ParticleStyle{.loops = false,
                                            .burst = 1,
                                            .lifetime = 10,
                                            .shape = ParticleShape::Flake,
                                            .size = 2,
                                            .colors = {colors::red, colors::red}});
    // The burst takes a step of the world to appear.
    stepFrames();
    // Solid out to nearly half its radius and fading beyond, whichever way it has turned.
    for (Vec2 solid : ring(0.42f, 12)) EXPECT_THAT(at(Vec3(solid, 4)), IsColor(kBackground + colors::red));
    for (Vec2 fading : ring(0.62f, 12)) EXPECT_GT(at(Vec3(fading, 4)).r, 0.4f);
    // Past its rim, out to where the triangle about its circle reaches into the texture's next shapes.
    for (float radius : {0.95f, 1.3f, 1.7f}) {
        for (Vec2 outside : ring(radius, 24)) EXPECT_THAT(at(Vec3(outside, 4)), IsColor(kBackground));
    }
    EXPECT_EQ(counts().calls, 1);
}

TEST_F(Renderers, AnOutlineRimsTheThingWhereItsModeSays) {
    // A square whose normals lean outwards, half hidden behind a wall on the left.
    MeshRenderer& item = square({0, 0, 4}, 2, colors::red);
    // The normals have to lean outwards for the rim to widen: pointing straight at the camera,
    // they would push it forwards and leave it behind the square's own outline.
    for (Vertex& vertex : item.mesh->vertices) vertex.normal = normalized(vertex.position + kBack);
    square({-2, 0, 2}, 4, colors::green);
    Outline& outline = item.object().add<Outline>();
    outline.width = 80;
    const Vec3 openRim{1.2f, 0, 4}, hiddenRim{-1.2f, 0, 4};
    const struct {
        Outline::Mode mode;
        Color open, hidden;
    } cases[] = {{Outline::Mode::Always, colors::white, colors::white},
                 {Outline::Mode::WhereVisible, colors::white, colors::green},
                 {Outline::Mode::WhereHidden, kBackground, colors::white}};
    for (const auto& [mode, open, hidden] : cases) {
        outline.mode = mode;
        EXPECT_THAT(at(openRim), IsColor(open));
        EXPECT_THAT(at(hiddenRim), IsColor(hidden));
        // Whatever the mode, the outline must not fill the thing itself, nor show through the wall
        // inside its edges.
        EXPECT_THAT(at({0.5f, 0, 4}), IsColor(colors::red));
        EXPECT_THAT(at({-0.5f, 0, 4}), IsColor(colors::green));
    }
    outline.width = 0;
    // The last mode tried was the one that shows a hidden rim, so only the width of 0 can have
    // removed it.
    EXPECT_THAT(at(hiddenRim), IsColor(colors::green));
}

TEST_F(Renderers, TheOverlayIsDrawnInOrderAndClippedWithoutStretching) {
    // Fog must leave the colours of the overlay alone.
    fog().enabled = true;
    paintingOverlay().add([picture = quarters()](FlatDrawing& drawing) {
        drawing.addRect({}, {{0, 0}, Vec2(kSide)}, colors::black);
        // The clip covers x from 48 to 128 and y from 0 to 64. The picture still spans the whole
        // screen, so its colours change at x = 64 and not in the middle of the clip.
        drawing.clip = Rect{{48, 0}, {80, 64}};
        drawing.addRect({picture}, {{0, 0}, Vec2(kSide)}, colors::white);
        drawing.clip.reset();
        const TexturePtr glyph = makeTexture(Image(3, 3, colors::white.withAlpha(0.6f), Image::Format::Alpha));
        drawing.addRect({glyph}, {{0, 96}, {32, 32}}, colors::yellow);
        // Drawn plainly, an alpha of 0.6 dims yellow to 0.6 over black. Read as a distance it lies
        // inside the shape, so the colour is full.
        drawing.addRect({.texture = glyph, .distanceField = true}, {{96, 96}, {32, 32}}, colors::yellow);
    });
    EXPECT_THAT(at(0.3f, 0.25f), IsColor(colors::black));
    EXPECT_THAT(at(0.45f, 0.25f), IsColor(colors::red));
    EXPECT_THAT(at(0.55f, 0.45f), IsColor(colors::green));
    EXPECT_THAT(at(0.55f, 0.55f), IsColor(colors::black));
    EXPECT_THAT(at(0.1f, 0.9f), IsColor(Color{0.6f, 0.6f, 0}));
    EXPECT_THAT(at(0.9f, 0.9f), IsColor(colors::yellow));
}

TEST_F(Renderers, AFlatDrawingInTheWorldIsHiddenByWhatStandsBeforeIt) {
    FlatRenderer& sign = createObject("Sign", {0, 0, 4}).add<FlatRenderer>();
    sign.area = {{-2, -2}, {4, 4}};
    sign.paint = [area = sign.area](FlatDrawing& drawing) { drawing.addRect({}, area, colors::green); };
    square({-1, 0, 2}, 2, colors::red);
    EXPECT_THAT(at({-1, 0, 4}), IsColor(colors::red));
    EXPECT_THAT(at({1, 0, 4}), IsColor(colors::green));
    setAmbientLight(LightProbe::uniform(Vec3(0.4f)));
    sign.lit = true;
    // Only a lit sign takes the ambient light, which leaves 0.4 of its green.
    EXPECT_THAT(at({1, 0, 4}), IsColor(Color{0, 0.4f, 0}));
}

TEST_F(Renderers, FlatThingsShareACallUnlessSomethingLiesBetweenThem) {
    paintingOverlay().add([white = makeTexture(Image(1, 1, colors::white))](FlatDrawing& drawing) {
        for (const float x : {0, 40, 80}) {
            drawing.addRect({}, {{x, 0}, {32, 32}}, colors::red);
            drawing.addRect({white}, {{x, 0}, {16, 32}}, colors::green);
        }
        drawing.addRect({}, {{0, 0}, {8, 32}}, colors::blue);
    });
    // The three red rectangles overlap no other column and share a call, and so do the three green
    // ones laid over them. The blue one has no texture either, but it lies on a green one and
    // cannot join the reds beneath.
    EXPECT_EQ(counts().calls, 3);
    EXPECT_THAT(at(4.0f / kSide, 0.1f), IsColor(colors::blue));
    EXPECT_THAT(at(88.0f / kSide, 0.1f), IsColor(colors::green));
    EXPECT_THAT(at(104.0f / kSide, 0.1f), IsColor(colors::red));
}

TEST_F(Renderers, AFlyingBodyIsDrawnAtAnEvenPaceAndStaysWhereItIs) {
    Object& ball = createObject("Ball", {0, 0, 5});
    ball.add<SphereCollider>();
    Body& body = ball.add<Body>();
    body.useGravity = false;
    body.setVelocity(kRight * 3.0f);
    stepFrames(3);
    std::vector<float> drawn;
    // Painting happens in the midst of a capture, so this notes where the ball is drawn and not
    // where the simulation has it.
    paintingOverlay().add([&](FlatDrawing&) { drawn.push_back(ball.position().x); });
    for (int frame = 0; frame < 8; ++frame) {
        stepFrames();
        const Vec3 simulated = ball.position();
        screen.capture();
        // Whatever place the ball is drawn at, its simulated one has to be back once the capture
        // is over.
        EXPECT_EQ(ball.position(), simulated);
    }
    ASSERT_EQ(drawn.size(), 8u);
    // Physics steps and frames differ in length, so the bare simulated positions would advance
    // unevenly. At 3 m/s and 60 frames a second each frame has to add 0.05 m.
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 3.0f / 60, 1e-3f);

    ball.setPosition({-2, 0, 5});
    screen.capture();
    // A ball that is put elsewhere has to appear there at once, not somewhere along the way from
    // its old place.
    EXPECT_EQ(drawn.back(), -2);
}

}  // namespace
}  // namespace vant

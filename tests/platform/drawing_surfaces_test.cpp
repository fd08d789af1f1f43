/*
 * Draws squares before a camera and compares single pixels of the picture with colours worked out
 * by hand. The tests share the fixture's helpers: square() puts up a mesh with a material or
 * colour, and at() and middle() read the picture as it stands at that moment, so a change to a
 * material, transform or light is followed directly by the next expectation. Surfaces covers
 * materials, blending, probes and fog. LitSurfaces runs its light map tests with a small and a
 * large mesh and expects the same colours from both.
 */
#include "drawing_fixture.h"
#include "platform/scene_loading.h"

namespace vant {
namespace {

using Surfaces = DrawingTest;

TEST_F(Surfaces, ATextureStandsUprightAndFollowsItsMatrixAndItsEdits) {
    const TexturePtr texture = quarters();
    const MaterialPtr material = makeUnlitMaterial(colors::white, texture);
    square({0, 0, 1}, 1, material);
    EXPECT_THAT(at(0.4f, 0.4f), IsColor(colors::red));
    EXPECT_THAT(at(0.6f, 0.4f), IsColor(colors::green));
    EXPECT_THAT(at(0.4f, 0.6f), IsColor(colors::blue));
    EXPECT_THAT(at(0.1f, 0.5f), IsColor(kBackground));

    // Half a turn carries the red quarter from (0.4, 0.4) to the opposite point (0.6, 0.6).
    material->setMatrix(kTextureRotation, composeMatrix({}, euler(0, 0, 180), Vec3(1)));
    EXPECT_THAT(at(0.6f, 0.6f), IsColor(colors::red));
    // The last two numbers shift the texture: 0.5 along x is one of its two columns, so green
    // comes to where red was.
    material->setVector(kBaseMapTiling, {1, 1, 0.5f, 0});
    EXPECT_THAT(at(0.6f, 0.6f), IsColor(colors::green));
    // Pixel (1, 0) is the green one. The edit must reach the picture without the texture being set
    // on the material again.
    texture->editImage().setPixel(1, 0, colors::yellow);
    EXPECT_THAT(at(0.6f, 0.6f), IsColor(colors::yellow));
}

TEST_F(Surfaces, OnlyTheFrontShowsEvenWhenMirrored) {
    MeshRenderer& card = square({0, 0, 2}, 1, colors::red);
    // A scale of -1 reverses the winding of the triangles, which must not turn the card's front
    // into its back.
    card.object().setLocalScale({-1, 1, 1});
    EXPECT_THAT(middle(), IsColor(colors::red));
    card.object().setAngles({0, 180, 0});
    EXPECT_THAT(middle(), IsColor(kBackground));
    card.sharedMaterial()->doubleSided = true;
    EXPECT_THAT(middle(), IsColor(colors::red));
}

TEST_F(Surfaces, SeeThroughThingsBlendFromFarToNearBehindWhatIsOpaque) {
    const MaterialPtr redGlass = makeUnlitMaterial({1, 0, 0, 0.5f}, {}, Material::Blend::Transparent);
    // The glass is made in the order 2, 4, 3, so blending in order of creation would give another
    // colour.
    square({0, 0, 2}, 1, redGlass);
    square({0, 0, 4}, 1, redGlass);
    square({0, 0, 3}, 1, makeUnlitMaterial({0, 1, 0, 0.5f}, {}, Material::Blend::Transparent));
    square({0, 0, 5}, 1, colors::black);
    MeshRenderer& glow = square({0, 0, 6}, 1, makeUnlitMaterial({0, 0, 1, 0.5f}, {}, Material::Blend::Additive));
    // Over black, the red at 4 gives (0.5, 0, 0), the green at 3 (0.25, 0.5, 0) and the red at 2
    // (0.625, 0.25, 0). The glow at 6 adds nothing, as the black square at 5 hides it.
    EXPECT_THAT(middle(), IsColor(Color{0.625f, 0.25f, 0}));

    glow.sharedMaterial()->alwaysOnTop = true;
    // The full 0.5 of blue shows that the glow is added after the glass. Drawn first, as the
    // farthest, it would be halved three times to 0.0625.
    EXPECT_THAT(middle(), IsColor(Color{0.625f, 0.25f, 0.5f}));
}

TEST_F(Surfaces, ACutoutHasHolesAndADecalWinsAgainstItsWall) {
    MeshRenderer& poster = square({0, 0, 3}, 2, makeUnlitMaterial(colors::red, {}, Material::Blend::Cutout));
    poster.sharedMaterial()->decal = true;
    // Wall and poster lie in one plane, so depth alone cannot decide between them, and the
    // slanting view varies that depth across the picture.
    square({0, 0, 3}, 5, colors::green);
    camera.object().setPosition({-3, 0.3f, 0});
    camera.object().lookAt({0, 0, 3});
    for (float x : {-0.8f, -0.3f, 0.2f, 0.7f}) EXPECT_THAT(at({x, x, 3}), IsColor(colors::red));
    // An alpha of 0.4 is below the cutout's threshold: the poster disappears here instead of
    // blending with the wall.
    poster.sharedMaterial()->setColor(colors::red.withAlpha(0.4f));
    EXPECT_THAT(middle(), IsColor(colors::green));
}

TEST_F(Surfaces, APropertyBlockOrAnOwnMaterialChangesOneRendererOnly) {
    const MaterialPtr shared = makeUnlitMaterial(colors::red);
    square({-1, 0, 2}, 0.8f, shared).properties.setColor(kBaseColor, colors::green);
    square({0, 0, 2}, 0.8f, shared);
    square({0, 1, 2}, 0.8f, shared).properties.setColor(kPlainColor, colors::cyan);
    MeshRenderer& own = square({1, 0, 2}, 0.8f, shared);
    own.ownMaterial()->setColor(colors::yellow);
    const MaterialPtr copy = own.sharedMaterial();

    // The first ownMaterial() call gave this renderer a copy. Later calls must return that copy,
    // or colours set before would be lost.
    EXPECT_EQ(own.ownMaterial(), copy);
    EXPECT_THAT(at({-1, 0, 2}), IsColor(colors::green));
    EXPECT_THAT(at({0, 0, 2}), IsColor(colors::red));
    EXPECT_THAT(at({0, 1, 2}), IsColor(colors::cyan));
    EXPECT_THAT(at({1, 0, 2}), IsColor(colors::yellow));
}

TEST_F(Surfaces, EmissionShowsInTheDarkWhileItsKeywordIsOn) {
    setAmbientLight(LightProbe::uniform(Vec3(0)));
    const MaterialPtr lamp = makeMaterial();
    lamp->setEmission({0.5f, 0.5f, 0.5f}, quarters());
    square({0, 0, 1}, 1, lamp);
    EXPECT_THAT(at(0.4f, 0.4f), IsColor(Color{0.5f, 0, 0}));
    lamp->setKeyword(kEmissionKeyword, false);
    EXPECT_THAT(at(0.4f, 0.4f), IsColor(colors::black));
}

TEST_F(Surfaces, AShaderOfItsOwnReadsItsPropertiesAndAMissingOneIsLogged) {
    setAmbientLight(LightProbe::uniform(Vec3(0)));
    const MaterialPtr cable = makeShaderMaterial("flow");
    cable->setColor("_FlowColor", colors::green);
    square({0, 0, 1}, 1, cable);
    EXPECT_THAT(middle(), IsColor(colors::black));
    cable->setFloat("_FlowSpeed", 5);
    const float before = middle().g;
    stepSeconds(0.2f);
    EXPECT_GT(before, 0.3f);
    EXPECT_GT(std::abs(middle().g - before), 0.1f);

    cable->shader = "no_such_shader";
    EXPECT_THAT(middle(), IsColor(kBackground));
    expectError("no_such_shader");
}

/// With few copies of its triangles a mesh is batched, and with many it gets a call of its own.
class LitSurfaces : public DrawingTest, public testing::WithParamInterface<int> {
protected:
    MeshRenderer& wall() {
        MeshRenderer& renderer = square({0, 0, 2}, 1, makeMaterial(grey(0.25f)));
        // The copies lie exactly on one another, so the picture should not depend on their number.
        renderer.mesh = combineMeshes(std::vector(GetParam(), PlacedMesh{renderer.mesh}));
        renderer.object().setLocalScale({4, 4, 1});
        return renderer;
    }
};

TEST_P(LitSurfaces, TakeTheirAreaOfTheInstalledLightMap) {
    MeshRenderer& lit = wall();
    lit.lightMapIndex = 1;
    // Scale 0.4 with offset (0.55, 0.05) covers 0.55 to 0.95 and 0.05 to 0.45 of the map, which
    // lies wholly in the green quarter.
    lit.lightMapScaleOffset = {0.4f, 0.4f, 0.55f, 0.05f};
    setLightMaps({{}, {quarters()}});
    EXPECT_THAT(middle(), IsColor(Color{0, 0.25f * kLightMapRange, 0}));
    setLightMaps({{}, {makeTexture(Image(1, 1, grey(0.25f)))}});
    // 0.25 from the map times 0.25 of the wall's grey times a range of 2 gives 0.125.
    EXPECT_THAT(middle(), IsColor(grey(0.125f)));

    // Index 1 now points at no map, and the wall falls back to the ambient light.
    setLightMaps({});
    setAmbientLight(LightProbe::uniform(Vec3(1)));
    EXPECT_THAT(middle(), IsColor(grey(0.25f)));
}

TEST_P(LitSurfaces, ShowMovingLightsOverTheirLightMap) {
    wall().lightMapIndex = 0;
    setLightMaps({{makeTexture(Image(1, 1, grey(0.2f)))}});
    const Color baked = grey(0.1f);
    Light& light = createObject("Light", {1, 0, 1.5f}).add<Light>();
    light.color = colors::red;
    light.range = 2;
    EXPECT_THAT(at({1, 0, 2}), IsColor(Color{0.306f, 0.1f, 0.1f}));
    // This point is 2.5 to the side of the lamp, beyond its range of 2.
    EXPECT_THAT(at({-1.5f, 0, 2}), IsColor(baked));

    light.kind = Light::Kind::Spot;
    EXPECT_GT(at({1, 0, 2}).r, 0.28f);
    // 0.4 aside at a distance of 0.5 is about 39 degrees off the axis, outside the cone.
    EXPECT_THAT(at({0.6f, 0, 2}), IsColor(baked));
    light.kind = Light::Kind::Directional;
    // A directional light does not fade with distance, so the full 0.25 of the wall's grey is
    // added to the baked 0.1.
    EXPECT_THAT(at({-1.5f, 0, 2}), IsColor(Color{0.35f, 0.1f, 0.1f}));
    light.confinedTo = Bounds::around({0, 0, 0}, Vec3(2));
    EXPECT_THAT(middle(), IsColor(baked));
}

INSTANTIATE_TEST_SUITE_P(BatchedOrNot, LitSurfaces, testing::Values(1, 200));

TEST_F(Surfaces, AMovingThingTakesTheLightOfWhereItStands) {
    LightProbe fromBehindCamera = LightProbe::uniform(Vec3(0));
    fromBehindCamera.faces[5] = Vec3(0.6f);
    setLightProbes({{{{-1, -1, 1}, {1, 1, 3}}, {2, 1, 1}, {LightProbe::uniform(Vec3(0.2f)), fromBehindCamera}},
                    {{{-1, -1, 5}, {1, 1, 7}}, {1, 1, 1}, {LightProbe::uniform({0.5f, 0, 0})}}});
    MeshRenderer& thing = square({}, 0.5f, makeMaterial());
    // The first volume holds 0.2 at x -1 and 0.6 at x 1. At 0.5, three quarters of the way, that
    // gives 0.2 + 0.75 * 0.4 = 0.5, and 1.5 is outside and takes the nearest edge. The last place
    // lies in the second volume.
    for (const auto& [place, light] : std::vector<std::pair<Vec3, Color>>{{{-1, 0, 2}, grey(0.2f)},
                                                                          {{0.5f, 0, 2}, grey(0.5f)},
                                                                          {{1.5f, 0, 2}, grey(0.6f)},
                                                                          {{0, 0, 6}, {0.5f, 0, 0}}}) {
        thing.object().setPosition(place);
        EXPECT_THAT(at(place), IsColor(light));
    }
    for (Vertex& vertex : thing.mesh->vertices) vertex.glows = true;
    thing.mesh->markChanged();
    EXPECT_THAT(middle(), IsColor(colors::white));
}

TEST_F(Surfaces, FogThickensWithDistanceAndEndsWithItsScene) {
    MeshRenderer& wall = square({0, 0, 1}, 10, colors::white);
    fog() = {.enabled = true, .color = colors::red, .start = 2, .end = 10};
    EXPECT_THAT(middle(), IsColor(colors::white));
    wall.object().setPosition({0, 0, 6});
    // At 6, half way from start to end, a quarter of the white is left and not a half, so the fog
    // does not grow linearly.
    EXPECT_THAT(middle(), IsColor(Color{1, 0.25f, 0.25f}));
    wall.object().setPosition({0, 0, 11});
    EXPECT_THAT(middle(), IsColor(colors::red));
    fog().enabled = false;
    EXPECT_THAT(middle(), IsColor(colors::white));

    fog().enabled = true;
    registerScene({"Next", [] {}});
    loadScene("Next");
    stepFrames();
    EXPECT_FALSE(fog().enabled);
    EXPECT_THAT(middle(), IsColor(colors::black));
}

}  // namespace
}  // namespace vant

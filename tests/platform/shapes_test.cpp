/*
 * Judges solids and materials by numbers: enclosed volume, bounds, vertex colours and pixel
 * values. Shapes collects solids through chained calls and turns them into one mesh, which the
 * tests then measure. Recipes are painted straight from short texts at small sizes, so that single
 * pixels can be compared.
 */
#include "platform/shapes.h"

#include "platform/materials.h"
#include "platform/materials/painter.h"
#include "platform/materials/recipe.h"
#include "platform/renderer.h"
#include "support/world_test.h"

namespace vant {
namespace {

/// Right only for a closed solid whose triangles all face outwards. Measured from a far point, so that a hole shows.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position - Vec3(7, 5, 6); };
        // Signed volume of the tetrahedron between the far point and one triangle. Faces turned
        // towards the point count against those turned away, so the space outside the solid
        // cancels out.
        volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    // With 48 sides a cylinder holds about 0.3% less than a true one, well within the 2% allowed
    // below.
    const auto fine = [] { return Shapes().sides(48); };
    const Placement skewed{{1, 2, 3}, {20, 50, 70}};
    Shapes pair;
    // Mirroring reverses the winding of triangles. Were it not turned back, the second box would
    // count as -1 and the sum would be 0 instead of 2.
    pair.mirrored([&] { pair.box({2, 0, 0}, {1, 1, 1}); });
    // The volumes follow from geometry. The capsule's height of 4 includes its caps: 2 pi for the
    // middle and 4 pi / 3 for the ends make 10 pi / 3. The tube is 6 long with a radius of 0.5, so
    // pi * 0.25 * 6 = 1.5 pi.
    const std::tuple<const char*, Shapes, float> cases[] = {
        {"box", Shapes().box(skewed, {1, 2, 3}), 6},
        {"bevelled box", Shapes().box(skewed, {1, 1, 1}, 0.2f), 0.803f},
        {"wedge", Shapes().taperedBox({}, {2, 1, 3}, {2, 0}), 3},
        {"cylinder", fine().cylinder(skewed, 1, 2), 2 * kPi},
        {"cone", fine().cone({}, 1, 3), kPi},
        {"ellipsoid", fine().ellipsoid(skewed, {1, 2, 0.5f}), 4 * kPi / 3},
        {"capsule", fine().capsule({}, 1, 4), 10 * kPi / 3},
        {"torus", fine().torus({}, 2, 0.5f), kPi * kPi},
        {"bent tube", fine().tube({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 2, 2}}, 0.5f), 1.5f * kPi},
        {"concave outline", Shapes().extrude({}, {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2), 6},
        {"mirrored", pair, 2},
    };
    for (const auto& [name, shapes, volume] : cases) {
        EXPECT_NEAR(volumeOf(*shapes.mesh()), volume, volume * 0.02f) << name;
        for (const Shapes::Face& face : shapes.faces()) {
            const auto& [a, b, c, d] = face.corners;
            // The cross product of the diagonals gives the side the corners wind towards, even
            // where two neighbouring corners coincide; the stored normal must agree with it.
            ASSERT_GT(dot(normalized(a.normal), cross(c.position - a.position, d.position - b.position)), 0) << name;
        }
    }
}

TEST(Shapes, AGroupMovesOnlyItsOwnSolidsAndEachKeepsItsPaint) {
    Shapes model;
    model.paint(colors::red).box({}, Vec3(1));
    // The quarter turn carries the box from z = 2 to x = 2 and the group lifts it by 5, so it
    // reaches up to (2.5, 5.5, 0.5).
    model.group({{0, 5, 0}, {0, 90, 0}}, [&] { model.glow(colors::green).box({0, 0, 2}, Vec3(1)); });

    EXPECT_THAT(model.bounds().min, IsNear(Vec3(-0.5f), 1e-4f));
    EXPECT_THAT(model.bounds().max, IsNear(Vec3(2.5f, 5.5f, 0.5f), 1e-4f));
    const MeshPtr mesh = model.mesh();
    for (const Vertex& vertex : mesh->vertices) {
        // The red box ends at y = 0.5 and the green one starts at 4.5, so a height of 1 tells
        // their vertices apart.
        EXPECT_EQ(vertex.glows, vertex.position.y > 1);
        EXPECT_EQ(vertex.color, vertex.glows ? colors::green : colors::red);
    }
}

class Materials : public WorldTest {};

TEST_F(Materials, EveryRecipePaintsAndAnUnknownNameIsAnError) {
    ASSERT_THAT(materialNames(), testing::Contains("carpet"));
    for (const std::string& name : materialNames()) EXPECT_TRUE(namedMaterial(name)->texture()) << name;
    EXPECT_TRUE(namedMaterial("glass")->isSeeThrough());

    // An unknown name still yields a material in the colour asked for, besides the error.
    EXPECT_EQ(namedMaterial("velvet", colors::red)->color(), colors::red);
    expectError("velvet");
}

TEST_F(Materials, NoiseRepeatsWithoutASeamAndStrokesLandWhereTheyAreAimed) {
    const Painting cloud = paint(parseStatements("fill 808080\nnoise 3 0.9 octaves=2", "cloud"), 128);
    const auto [darkest, lightest] = std::ranges::minmax(cloud.pixels, {}, &Color::r);
    // A flat picture would pass the seam check below without proving anything.
    EXPECT_GT(lightest.r - darkest.r, 0.3f);
    for (int i = 0; i < 128; ++i) {
        // First and last column, then first and last row, touch when the picture is tiled, so they
        // must nearly match.
        EXPECT_NEAR(cloud.pixels[i * 128].r, cloud.pixels[i * 128 + 127].r, 0.01f);
        EXPECT_NEAR(cloud.pixels[i].r, cloud.pixels[127 * 128 + i].r, 0.01f);
    }

    // Centred on (0.75, 0.25) and 0.5 wide, the rectangle covers exactly one of the four pixels,
    // the second of the first row.
    const Painting flag = paint(parseStatements("fill 0000ff\nrect 0.75,0.25 0.5 ff0000", "flag"), 2);
    EXPECT_THAT(flag.pixels, testing::ElementsAre(colors::blue, colors::red, colors::blue, colors::blue));
}

}  // namespace
}  // namespace vant

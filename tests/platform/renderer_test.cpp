// What the renderer answers with no graphics device.

#include "platform/renderer.h"

#include "platform/device.h"
#include "support/world_test.h"

namespace vant {
namespace {

using Undrawn = WorldTest;

TEST_F(Undrawn, ProjectionsAndRaysAgreeWithEachOther) {
    device::setScreen({200, 100});
    Camera& camera = createObject("Camera", {1, 2, 3}, euler(0, 90, 0)).add<Camera>();
    camera.fieldOfView = 90;
    camera.orthographicSize = 4;
    const Vec3 point{5, 4, -1};  // 4 m ahead, 2 m up and 4 m to the right.
    // Both projections must agree here. At 4 m ahead, a 90 degree view is 4 * tan(45) = 4 high to
    // each side, the same as the orthographic size, and 8 wide. The point is thus halfway from
    // centre to edge: 150 and 75.
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_THAT(camera.worldToScreen(point), IsNear(Vec3(150, 75, 4), 1e-3f));
        EXPECT_THAT(camera.screenToWorld({150, 75, 4}), IsNear(point, 1e-3f));
        const Ray ray = camera.rayThroughScreen({150, 75});
        EXPECT_THAT(ray.at(distance(ray.origin, point)), IsNear(point, 1e-3f));
        // One metre behind the camera gives a negative depth. The next point lies in the camera's
        // own plane, where a perspective divide by zero depth must not leak out.
        EXPECT_LT(camera.worldToViewport({0, 2, 3}).z, 0);
        EXPECT_TRUE(std::isfinite(camera.worldToViewport({1, 5, 3}).y));
    }
}

TEST_F(Undrawn, TheMainCameraIsARunningOneMarkedSo) {
    createObject("Other").add<Camera>();
    Camera& eyes = createObject("Eyes").add<Camera>();
    eyes.isMain = true;
    EXPECT_EQ(mainCamera().get(), &eyes);
    eyes.object().setActive(false);
    // The unmarked camera is still running but does not step in.
    EXPECT_FALSE(mainCamera());
}

class Watcher : public Component {
public:
    std::string heard;

private:
    void onBecameVisible() override { heard += '+'; }
    void onBecameInvisible() override { heard += '-'; }
};

TEST_F(Undrawn, VisibilityHooksFireOncePerChange) {
    Camera& camera = createObject("Camera").add<Camera>();
    Object& thing = createObject("Thing", {0, 0, -5});
    MeshRenderer& renderer = thing.add<MeshRenderer>(makeQuadMesh(), makeMaterial());
    const Watcher& watcher = thing.add<Watcher>();
    thing.add<Watcher>();
    // The steps build on each other, and each string is the whole history so far, so a missing
    // hook and a repeated one both show. The camera starts with its back to the thing.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, ""},
        {[&] {
             camera.object().setAngles({0, 180, 0});
         },
         "+"},
        {[&] { camera.layers = LayerMask::allBut({0}); }, "+-"},
        {[&] { thing.setLayer(3); }, "+-+"},
        {[&] {
             thing.setPosition({100, 0, -5});
         },
         "+-+-"},
        {[&] { renderer.mesh->setBounds(Bounds::around({}, Vec3(10000))); }, "+-+-+"},
        {[&] { renderer.enabled = false; }, "+-+-+-"},
    };
    for (const auto& [change, heard] : steps) {
        change();
        stepFrames(2);
        EXPECT_EQ(watcher.heard, heard);
    }
}

TEST_F(Undrawn, APhotographIsBlackAndOfItsSize) {
    Camera& camera = createObject("Camera").add<Camera>();
    camera.target = makeRenderTarget(200, 100);
    camera.renderNow();
    const Image photo = camera.target->readBack();
    EXPECT_EQ(Vec2(photo.width(), photo.height()), Vec2(200, 100));
    EXPECT_EQ(photo.pixel(199, 99), colors::black);
}

TEST(Meshes, CombiningKeepsAMirroredPartFacingOutwards) {
    // A negative scale mirrors the part. The quad is flat in z, so its corners stay in their plane
    // and the triangle's order must be reversed for it to face the way its normal now points. The
    // bounds end at 5 + 2 * 0.5 = 6.
    const PlacedMesh part{makeQuadMesh(), composeMatrix({5, 0, 0}, {}, {2, 1, -1})};
    const MeshPtr mesh = combineMeshes({&part, 1});
    const auto corner = [&](int i) { return mesh->vertices[mesh->indices[i]].position; };
    EXPECT_THAT(normalized(cross(corner(1) - corner(0), corner(2) - corner(0))), IsNear(kForward, 1e-5f));
    EXPECT_THAT(mesh->vertices[0].normal, IsNear(kForward, 1e-5f));
    EXPECT_THAT(mesh->bounds().max, IsNear(Vec3(6, 0.5f, 0), 1e-5f));
}

TEST(Images, APngComesBackAsItWas) {
    Image image(3, 2, colors::blue);
    // Full red under a low alpha must survive, so colours may not be multiplied by alpha on the
    // way.
    image.setPixel(2, 0, {1, 0, 0, 0.2f});
    const std::optional<Image> decoded = Image::decode(image.encodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_TRUE(std::ranges::equal(decoded->bytes(), image.bytes()));
}

TEST(Images, ForeignDamagedAndHugeFilesAreRefused) {
    const std::string png = Image(8, 8, colors::red).encodePng();
    // The last file is well formed and tiny in area; a single side over the limit is enough to
    // refuse it.
    for (const std::string& file : {std::string(), std::string("P6 1 1 255 abc"), std::string("\xff\xd8\xff\xe0"),
                                    png.substr(0, png.size() / 2), Image(Image::kMaxDecodedSide + 1, 1).encodePng()}) {
        EXPECT_FALSE(Image::decode(file));
    }
}

}  // namespace
}  // namespace vant

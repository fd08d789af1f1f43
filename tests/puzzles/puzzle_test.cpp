/*
 * Builds the hall that the puzzle tests share and gives them their common actions. begin hands a
 * builder to launchInto, then waits until the player has control, so a test's next line can
 * already act. The builder sets up the stage first and calls furnish last, which lets furnish use
 * the stage. The device comes from controls(), and the parameterised fixture overrides it to run
 * the same test on each kind.
 */
#include "puzzles/puzzle_test.h"
#include "platform/navigation.h"
#include "platform/navigation/nav_geometry.h"
#include "platform/navigation/nav_surface.h"
#include "platform/renderer/lighting.h"
#include "platform/shapes.h"
#include "player/interaction/InteractionManagerScript.h"
#include "scenes/kit/enemies/office_boss.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

constexpr float kHallSide = 40;

std::string nameOfDevice(const testing::TestParamInfo<Controls>& device) {
    // The enum's value is the index, so the names must stay in the order of Controls.
    return std::array{"KeyboardAndMouse", "Gamepad", "Touch"}[size_t(device.param)];
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Played, PuzzleOnEachDevice,
                         testing::Values(Controls::KeyboardAndMouse, Controls::Gamepad, Controls::Touch), nameOfDevice);

void PuzzleTest::begin(const std::function<void()>& furnish) {
    const auto build = [this, furnish] {
        stage = addStage({.kind = LevelKind::Office});
        stage.game->batery = createObject("Battery");
        setAmbientLight(LightProbe::gradient(Color::hex(0xc8c4bc), Color::hex(0x606068)));

        NavGeometry paths;
        // The floor's top is at height 0 and it ends at z = kWallZ, where the wall's face begins.
        // The wall is 12 m wide, so beyond x = 6 the floor's edge is open.
        const std::pair<Vec3, Vec3> blocks[]{{{0, -0.5f, kWallZ - kHallSide / 2}, {kHallSide, 1, kHallSide}},
                                             {{0, 1.5f, kWallZ + 0.25f}, {12, 3, 0.5f}}};
        for (const auto& [center, size] : blocks) {
            addBlock(center, size);
            paths.addBox(center, size);
        }
        // Baked on the first call and reused by later ones in the same run, which works because
        // these two blocks don't change. What furnish adds isn't part of the paths.
        static const auto baked = bakeNavigation(paths);
        createObject("Paths").add<NavSurface>(baked);
        furnish();
    };
    launchInto(build, controls());
    waitForControl();
}

Placement byWall(float x, float height, float gap) { return {{x, height, kWallZ - gap}, {0, 180, 0}}; }

Object& addBlock(Vec3 center, Vec3 size) {
    Object& block = createObject("Block", center);
    block.add<BoxCollider>(size);
    // The box is drawn around the origin because the object itself already stands at the centre.
    showModel(block, Shapes().paint(0x8c9094).box({}, size), "concrete");
    return block;
}

void PuzzleTest::addBoss() {
    addOfficeBoss(stage, {-14, 0, -8}, {addWayPoint({-14, 0, -8}), addWayPoint({14, 0, -8})});
}

void PuzzleTest::steer(Vec2 direction, float duration) {
    // The direction is sent anew in each frame. The loop ends with the first frame that reaches
    // the duration, so the hold may run over by part of a frame.
    for (float elapsed = 0; elapsed < duration; elapsed += frameTime()) {
        controller().move(direction, false);
        stepFrames();
    }
    controller().letGo();
}

void PuzzleTest::give(eInventoryItems kind, int count) {
    for (int i = 0; i < count; ++i)
        InteractionManagerScript::Instance->putObjectIntoInventory(addItem(kind, {}), false);
}

}  // namespace vant

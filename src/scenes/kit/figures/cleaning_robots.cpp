/*
 * Builds two robots, a round vacuum and an upright cleaner with a mop, and attaches them to an
 * Object with a shadow and an Animator. Each model is made once, on first use, and shared by all
 * robots of its kind; what differs per robot is set on the object. Clips address joints by name,
 * so a joint renamed in a model must be renamed in its clips too.
 */
#include "platform/renderer/mesh_renderer.h"
#include "scenes/kit/figures/motion/posture.h"
#include "scenes/kit/figures/robots.h"
#include "scenes/kit/figures/shadow.h"

namespace vant {
namespace {

constexpr uint32_t kPlastic = 0xdcdfe0;
constexpr uint32_t kRubber = 0x1b1d21;
constexpr uint32_t kSteel = 0x8b949e;
constexpr uint32_t kTeal = 0x2a8f96;
constexpr uint32_t kLamp = 0xff3b2e;

const FigureModel& vacuumModel() {
    // A function's static is initialised on the first call only, so later calls return the same
    // finished model.
    static const FigureModel model = [] {
        FigureBuilder vacuum;
        Shapes& body = vacuum.joint("Body", "", {0, 0.02f, 0}).sides(16);
        body.paint(0x454b55).cylinder({0, 0.05f, 0}, 0.24f, 0.1f, 0.015f);
        body.paint(kSteel).cylinder({0, 0.1f, -0.02f}, 0.16f, 0.012f);
        // The bumper is an arc of 160 degrees, and turning it back by half of that, 80, centres it
        // on the front.
        body.paint(kRubber).sides(8).torus({{0, 0.025f, 0}, {0, -80, 0}}, 0.236f, 0.022f, 160);
        // kLamp doubles as a marker: addRobotVacuum() replaces exactly this colour. Anything else
        // on the vacuum painted with it would change as well.
        body.glow(Color::hex(kLamp)).mirrored([&] {
            body.box({{0.07f, 0.075f, 0.228f}, {0, 17, 14}}, {0.075f, 0.02f, 0.012f});
        });
        Shapes& turret = vacuum.joint("Turret", "Body", {0, 0.12f, -0.04f});
        turret.paint(kRubber).cylinder({}, 0.055f, 0.04f, 0.006f);
        turret.glow(Color::hex(kLamp)).box({0, 0.004f, 0.048f}, {0.035f, 0.016f, 0.02f});
        vacuum.jointPair("Brush", "Body", {0.16f, -0.008f, 0.17f});
        vacuum.onBoth("Brush", [](Shapes& brush) {
            // Each bar passes through the centre, so three bars at 60 degree steps look like six
            // bristles.
            for (float yaw : {0, 60, 120}) brush.paint(0xe0b63a).box({{}, {0, yaw, 0}}, {0.2f, 0.004f, 0.01f});
        });
        return vacuum.finish();
    }();
    return model;
}

void modelCleanerBody(FigureBuilder& robot) {
    Shapes& base = robot.joint("Base", "", {});
    base.paint(kRubber).cylinder({0, 0.07f, 0}, 0.33f, 0.1f, 0.02f);
    base.paint(kTeal).lathe({}, {{0.32f, 0.11f}, {0.33f, 0.2f}, {0.27f, 0.46f}, {0.12f, 0.54f}, {0, 0.54f}});
    // The profile climbs the outside to 0.24, turns inwards over the rim and drops to 0.19,
    // leaving a bucket with a hollow 0.05 deep.
    base.paint(0xe0b63a).lathe({0, 0.3f, -0.36f},
                               {{0, 0}, {0.1f, 0}, {0.13f, 0.24f}, {0.115f, 0.24f}, {0.11f, 0.19f}, {0, 0.19f}});
    // Rings 0.055 tall at steps of 0.06 leave grooves of 0.005, like a bellows. The lowest dips
    // into the base and the highest reaches the chest joint at 0.7.
    for (float y : {0.56f, 0.62f, 0.68f}) base.paint(kRubber).cylinder({0, y, 0}, 0.13f, 0.055f, 0.015f);

    Shapes& chest = robot.joint("Chest", "Base", {0, 0.7f, 0});
    chest.paint(kPlastic).taperedBox({0, 0.25f, 0}, {0.36f, 0.5f, 0.3f}, {0.5f, 0.34f}, 0.05f);
    chest.paint(kTeal).box({0, 0.22f, 0.155f}, {0.26f, 0.3f, 0.02f}, 0.008f);
    for (float x : {-0.07f, 0.0f, 0.07f})
        chest.glow(Color::hex(x < 0 ? kLamp : 0x7dffc4)).box({x, 0.31f, 0.166f}, {0.035f, 0.035f, 0.01f});
    chest.paint(kSteel).cylinder({0, 0.53f, 0}, 0.05f, 0.1f);

    Shapes& head = robot.joint("Head", "Chest", {0, 0.56f, 0});
    head.paint(kPlastic).box({0, 0.14f, 0}, {0.36f, 0.27f, 0.28f}, 0.05f);
    head.paint(0x0c1216).box({0, 0.14f, 0.135f}, {0.28f, 0.18f, 0.02f}, 0.008f);
    head.glow(Color::hex(0x6fe8ff)).sides(6).torus({{0, 0.135f, 0.146f}, {90, 0, 0}}, 0.055f, 0.007f, 60);
    // Repeats the 60 degree arc with X flipped, using the same glow, so that the two together form
    // the mouth.
    head.torus({{0, 0.135f, 0.146f}, {90, 0, 0}, {-1, 1, 1}}, 0.055f, 0.007f, 60);
    head.mirrored([&] { head.box({0.065f, 0.17f, 0.146f}, {0.04f, 0.055f, 0.006f}); });
    head.glow(Color::hex(0xffa02a)).capsule({0, 0.29f, 0}, 0.04f, 0.11f);
}

const FigureModel& cleanerModel() {
    static const FigureModel model = [] {
        FigureBuilder robot;
        modelCleanerBody(robot);
        // Both hands are on the mop, so the arms turn as one.
        Shapes& arms = robot.joint("Arms", "Chest", {0, 0.42f, 0}).sides(8);
        const Vec3 top{0, 0.05f, 0.3f};
        // The arms' joint is 1.12 above the floor, 0.7 plus 0.42, so the mop's centre is at a
        // height of 0.08.
        const Vec3 mop{0, -1.04f, 0.78f};
        for (float side : {1.0f, -1.0f}) {
            const Vec3 shoulder{0.28f * side, 0, 0};
            const Vec3 elbow{0.31f * side, -0.22f, 0.16f};
            // Both hands lie on the line of the handle, one 0.32 and the other 0.12 of the way
            // down. Moving top or mop therefore takes the hands along.
            const Vec3 hand = lerp(top, mop, 0.22f + 0.1f * side);
            arms.paint(kTeal).sphere(shoulder, 0.075f).sphere(elbow, 0.05f);
            arms.paint(kSteel).tube({shoulder, elbow}, 0.035f).tube({elbow, hand}, 0.03f);
            arms.paint(kRubber).sphere(hand, 0.052f);
        }
        arms.paint(0x9a6b3a).tube({top, mop}, 0.015f);
        arms.paint(0xc9c4b2).faceted().cone(mop, 0.19f, 0.15f, 0.04f);
        return robot.finish();
    }();
    return model;
}

Clip vacuumClip(std::string name, float brushTurns, float wobble) {
    // Full turns end where they began, so the one-second loop shows no jump; brushTurns should be
    // whole for the same reason. The swings of 0.5 and 0.25 also fit evenly into the second.
    return Clip(std::move(name), 1)
        .looping()
        .turnTo("Turret", {0, 360, 0}, Ease::Linear)
        .turnTo("BrushR", {0, -360 * brushTurns, 0}, Ease::Linear)
        .turnTo("BrushL", {0, 360 * brushTurns, 0}, Ease::Linear)
        .turn("Body", [=](float time) { return Vec3(0, 2 * wobble * swing(time, 0.5f), wobble * swing(time, 0.25f)); });
}

}  // namespace

Animator& addRobotVacuum(Object& root, Color lamp) {
    const Wiring wiring;
    // Packs channels from 0 to 1 into 0xRRGGBB, cutting off fractions: 1, 0.5, 0 gives 0xff7f00. A
    // channel above 1 would run into the neighbouring bits.
    const uint32_t rgb = uint32_t(lamp.r * 255) << 16 | uint32_t(lamp.g * 255) << 8 | uint32_t(lamp.b * 255);
    // The new skin is set on this robot's own copy in the scene, so the shared model keeps its
    // colours.
    vacuumModel().addTo(root).setMaterial(
        vacuumModel().skin([rgb](uint32_t color) { return color == kLamp ? rgb : color; }));
    addShadow(root, 0.4f);
    auto& animator = root.add<Animator>();
    // With zero turns and wobble the brushes and body rest, but the turret still spins.
    animator.addState(vacuumClip("idle", 0, 0));
    animator.addState(vacuumClip("run", 3, 1));
    return animator;
}

Animator& addCleaningRobot(Object& root) {
    const Wiring wiring;
    cleanerModel().addTo(root);
    addShadow(root, 0.6f);
    auto& animator = root.add<Animator>();
    // The head turns against the chest and slightly out of step, so it keeps facing roughly
    // forwards while the body sweeps.
    animator.addState(
        Clip("mop", 2.4f)
            .looping()
            .turn("Chest", [](float time) { return Vec3(0, 26 * swing(time, 1.2f), 0); })
            .turn("Head", [](float time) { return Vec3(14, -16 * swing(time, 1.2f, 0.1f), 6 * swing(time, 2.4f)); }));
    animator.addState(
        Clip("idle", 4).looping().turn("Head", [](float time) { return Vec3(0, 35 * swing(time, 4), 0); }));
    // The base tips a little the wrong way, then falls through to 90 degrees. It pivots at floor
    // level, so it is also raised by 0.32, about its radius of 0.33, or it would sink into the
    // floor. That move ends at 1, when "land" is sent, while the bounce runs on to 1.6.
    animator.addState(Clip("fall", 1.6f)
                          .turn("Base", {{0, {}}, {0.3f, {0, 0, -14}}, {1.6f, {0, 0, 90}, Ease::Bounce}})
                          .move("Base", {{0.4f, {}}, {1, {-0.2f, 0.32f, 0}}})
                          .turn("Arms", {{0, {}}, {0.5f, {-75, 0, 0}, Ease::Out}})
                          .turn("Head", {{0.9f, {}}, {1.6f, {-20, 30, 15}, Ease::Overshoot}})
                          .at(1, "land")
                          .atEnd("done"));
    return animator;
}

}  // namespace vant

/*
 * Builds a six-legged robot from a jointed model and the components that move it. The model is
 * made once and shared, then added to the root, and only after that can addLeg look up the leg
 * joints by name and tie them to foot targets and ground probes. Mech receives one foot and probe
 * per leg, while the idle clip moves only the body. The head's gaze and the lightning are handed
 * back for the caller to drive.
 */
#include "enemies/spiders/Mech.h"
#include "platform/audio.h"
#include "platform/renderer/mesh_renderer.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/figures/robots.h"
#include "scenes/kit/figures/shadow.h"

namespace vant {
namespace {

constexpr uint32_t kShell = 0x3b414a;
constexpr uint32_t kSteel = 0x98a1ab;
constexpr uint32_t kWarning = 0xe0a81c;

// Degrees from straight ahead, in mirrored pairs: 38 and 322, 90 and 270, 142 and 218. The
// position in this list is the leg's number in joint names and in Mech's legs.
constexpr float kLegHeadings[] = {38, 90, 142, 218, 270, 322};
constexpr float kBodyHeight = 0.45f;
constexpr float kHipRadius = 0.2f;
constexpr float kFootRadius = 0.72f;
// Together the two parts reach 1.13. From hip to resting foot is 0.52 across and 0.45 down, about
// 0.69, so the knee stays bent and has length to spare for a step.
constexpr float kUpperLeg = 0.45f;
constexpr float kLowerLeg = 0.68f;
constexpr float kStepLength = 0.28f;
constexpr float kStepsPerSecond = 7;

// The model is built and later searched with these same names, so a joint is found only while both
// sides use these functions.
std::string upperLeg(size_t leg) { return fmt::format("Leg{}", leg); }
std::string lowerLeg(size_t leg) { return fmt::format("Claw{}", leg); }
Vec3 outwards(size_t leg) { return euler(0, kLegHeadings[leg], 0) * kForward; }

void modelBody(FigureBuilder& spider) {
    Shapes& body = spider.joint("Body", "", {0, kBodyHeight, 0});
    body.paint(kShell)
        .faceted()
        .sides(8)
        .ellipsoid({}, {0.24f, 0.13f, 0.27f})
        .ellipsoid({{0, 0.09f, -0.38f}, {18, 0, 0}}, {0.2f, 0.17f, 0.26f});
    // The ring is pitched 90 degrees beyond the abdomen's 18 to stand across it, and flattened to
    // 0.86 to follow its oval section: 0.195 * 0.86 is about 0.17.
    body.faceted(false).paint(kWarning).torus({{0, 0.09f, -0.38f}, {108, 0, 0}, {1, 1, 0.86f}}, 0.195f, 0.022f);
    body.paint(kSteel).cylinder({0, 0.2f, 0}, 0.025f, 0.2f);
    // The discs narrow towards the top of the rod, from a radius of about 0.10 to 0.08 and 0.06.
    for (float y : {0.15f, 0.2f, 0.25f}) body.paint(0xb8642a).cylinder({0, y, 0}, 0.17f - 0.45f * y, 0.02f);

    Shapes& head = spider.joint("Head", "Body", {0, 0.03f, 0.27f});
    head.paint(kSteel).box({0, 0, 0.05f}, {0.24f, 0.15f, 0.2f}, 0.035f);
    head.paint(0x101114).box({0, 0.005f, 0.145f}, {0.19f, 0.1f, 0.02f});
    head.sides(6).mirrored([&] {
        head.glow(Color::hex(0xff2418))
            .sphere({0.036f, 0, 0.152f}, 0.028f)
            .sphere({0.078f, 0.032f, 0.152f}, 0.015f)
            .sphere({0.082f, -0.018f, 0.152f}, 0.011f);
        head.paint(kWarning).tube({{0.06f, -0.06f, 0.11f}, {0.085f, -0.12f, 0.2f}, {0.025f, -0.19f, 0.24f}}, 0.024f,
                                  0.002f);
    });
}

const FigureModel& spiderModel() {
    static const FigureModel model = [] {
        FigureBuilder spider;
        modelBody(spider);
        for (size_t leg = 0; leg < std::size(kLegHeadings); ++leg) {
            Shapes& upper = spider.joint(upperLeg(leg), "Body", outwards(leg) * kHipRadius);
            upper.paint(kSteel).sides(6).sphere({}, 0.055f).tube({{}, kForward * kUpperLeg}, 0.022f);
            upper.paint(kShell).box(kForward * (kUpperLeg / 2), {0.06f, 0.07f, kUpperLeg * 0.6f});
            // The lower part hangs from the end of the upper one, so the upper joint has to exist
            // first. Both are modelled pointing forward, and LimbReach turns them towards the
            // foot.
            Shapes& lower = spider.joint(lowerLeg(leg), upperLeg(leg), kForward * kUpperLeg);
            lower.paint(kWarning).sides(6).sphere({}, 0.05f);
            lower.paint(kShell).sides(4).tube({{}, {0, 0.035f, 0.4f * kLowerLeg}}, 0.035f, 0.048f);
            lower.paint(kSteel).tube({{0, 0.035f, 0.4f * kLowerLeg}, kForward * kLowerLeg}, 0.036f, 0.004f);
        }
        return spider.finish();
    }();
    return model;
}

Mech::LegData addLeg(Object& root, size_t leg) {
    const Vec3 footing = outwards(leg) * kFootRadius;
    auto& foot = root.addChild(fmt::format("Foot{}", leg), footing).add<LegTarget>();
    foot.stepSpeed = kStepsPerSecond;
    foot.stepCurve = {{0, 0}, {0.5f, 0.16f}, {1, 0}};
    // They step in two groups, and one foot speaks for each.
    if (leg < 2) foot.planted.add([spider = Ref(root)] { audio::playAt("StepSpider", spider); });

    auto& reach = root.findDescendant(upperLeg(leg))->add<LimbReach>();
    reach.lower = root.findDescendant(lowerLeg(leg));
    reach.lowerLength = kLowerLeg;
    reach.target = foot.object();

    // A little ahead, because a foot spends its time on the ground falling behind.
    const Vec3 probe = footing + Vec3(0, kBodyHeight, kStepLength / 2);
    return {foot, root.addChild(fmt::format("Probe{}", leg), probe).add<LegRaycast>()};
}

}  // namespace

SpiderRobot addSpiderRobot(Object& root) {
    const Wiring wiring;
    SpiderRobot spider{spiderModel().addTo(root)};
    addShadow(root, kFootRadius);

    auto& mech = root.add<Mech>();
    mech.stepLength = kStepLength;
    for (size_t leg = 0; leg < std::size(kLegHeadings); ++leg) mech.legs.push_back(addLeg(root, leg));

    spider.gaze = root.findChild("Body/Head")->add<LookAtConstraint>();
    spider.gaze->weight = 0;
    spider.gaze->maxAngle = 70;
    spider.charge = addEffect(*root.findChild("Body"), Effect::ElectricArc, {0, 0.34f, 0}, 0.7f).object();
    // Hips and head hang from the body and rise with it, but the foot targets belong to the root.
    // The first and last keys are equal, so the loop has no jump.
    root.add<Animator>().addState(
        Clip("idle", 1.2f).looping().move("Body", {{0, {}}, {0.6f, kUp * 0.035f}, {1.2f, {}}}));
    return spider;
}

}  // namespace vant

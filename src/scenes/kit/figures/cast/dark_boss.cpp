/*
 * Describes a gaunt, long-armed boss with a horned, fanged mask. darkBoss() fills in a Role whose
 * details callback lays ribs, a glowing slit and spines over the body, while modelMask() is handed
 * over separately as the mask. Both work by projecting flat outlines onto a curved form, with a
 * small lift for each layer. Those lifts decide what covers what, so they have to be changed as a
 * set.
 */
#include "scenes/kit/figures/cast/role.h"

namespace vant {
namespace {

void modelMask(Shapes& mask) {
    // Each row starts with a height and a half-width. The first and last rows shrink to a
    // half-width of 0.003, which all but closes the shell at the chin and at the top.
    const Form shell({{-0.085f, 0.003f, 0.098f, 0.09f},
                      {-0.04f, 0.042f, 0.118f, 0.04f},
                      {0.03f, 0.072f, 0.124f, 0},
                      {0.075f, 0.088f, 0.122f, -0.02f},
                      {0.13f, 0.088f, 0.122f, -0.02f},
                      {0.19f, 0.066f, 0.098f, -0.01f},
                      {0.225f, 0.003f, 0.04f, 0.03f}});
    shell.build(mask.paint(0xe4dfd2), 14);
    // Only one half of the face is written out. Mouth outlines start at x = 0 so that the two
    // halves join on the centre line.
    mask.mirrored([&] {
        shell.strip(mask.paint(0x060405),
                    {{{0.01f, 0.078f}, {0.028f, 0.066f}, {0.052f, 0.074f}, {0.07f, 0.124f}},
                     {{0.01f, 0.086f}, {0.026f, 0.106f}, {0.05f, 0.12f}, {0.07f, 0.125f}}},
                    0.002f);
        shell.spot(mask.glow(Color::hex(0xff2a14)), {0.038f, 0.092f}, {0.009f, 0.009f}, 0.004f);
        shell.spot(mask.glow(Color::hex(0xffe9b0)), {0.038f, 0.092f}, {0.0035f, 0.0035f}, 0.005f);
        // The red streak is lifted 0.0012, less than the 0.002 of the black eye socket, so its
        // upper end disappears under the socket's edge.
        shell.patch(mask.paint(0x5c0a0c), {{0.028f, 0.039f, 0.04f}, {0.072f, 0.033f, 0.041f}}, 0.0012f);
        mask.paint(0x1a1518).sides(5).tube(
            {{0.05f, 0.18f, 0.05f}, {0.1f, 0.23f, 0.03f}, {0.11f, 0.3f, 0}, {0.08f, 0.35f, 0.02f}}, 0.022f, 0.002f);
        // The upper and lower lips must have the same number of points, because the loops below
        // walk both by the upper one's size.
        const std::vector<Vec2> upper{{0, 0.02f}, {0.02f, 0.021f}, {0.04f, 0.027f}, {0.056f, 0.038f}, {0.068f, 0.056f}};
        const std::vector<Vec2> lower{
            {0, -0.038f}, {0.016f, -0.033f}, {0.033f, -0.016f}, {0.052f, 0.014f}, {0.068f, 0.055f}};
        std::vector<Vec2> middle;
        for (size_t i = 0; i < upper.size(); ++i) middle.push_back((upper[i] + lower[i]) / 2.0f);
        shell.strip(mask.glow(Color::hex(0x3c0406)), {lower, middle, upper}, 0.0045f);
        // Each gap between neighbouring points carries one upper and one lower tooth, so five
        // points give four of each per half. Adding one to the index, not subtracting from the
        // size, also avoids unsigned wrap-around for an empty list.
        for (size_t tooth = 0; tooth + 1 < upper.size(); ++tooth) {
            const Vec2 top = (upper[tooth] + upper[tooth + 1]) / 2.0f;
            const Vec2 bottom = (lower[tooth] + lower[tooth + 1]) / 2.0f;
            // The upper tip goes a little past the middle and the lower one exactly to it, so the
            // teeth interlock. For the first tooth the upper tip is at about y = -0.011 and the
            // lower at -0.009.
            const Vec2 upperTip = lerp(top, bottom, 0.56f);
            const Vec2 lowerTip = lerp(lower[tooth], upper[tooth], 0.5f);
            // Moves both rows of roots into the mouth by 0.004, leaving a line of the red mouth
            // visible as gum.
            const Vec2 gum{0, 0.004f};
            // Pulling each corner 30% towards the middle leaves spaces between teeth: a gap from x
            // = 0 to 0.02 gets a root from 0.003 to 0.017. Repeating the tip turns the strip into
            // a triangle.
            shell.strip(
                mask.paint(0xd8c48a),
                {{lerp(upper[tooth], top, 0.3f) - gum, lerp(upper[tooth + 1], top, 0.3f) - gum}, {upperTip, upperTip}},
                0.007f);
            // Uses the colour set for the upper tooth just before, so it has to stay second.
            shell.strip(mask, {{lower[tooth] + gum, bottom + gum}, {lowerTip, lowerTip}}, 0.007f);
        }
    });
    // The crack is drawn outside the mirrored block and so marks one side only.
    shell.stroke(mask.paint(0x2c2622),
                 {{0.012f, 0.205f}, {0.004f, 0.18f}, {0.02f, 0.16f}, {0.012f, 0.14f}, {0.026f, 0.108f}}, 0.0025f,
                 0.0015f);
}

}  // namespace

Role darkBoss() {
    constexpr uint32_t kHide = 0x25222b;
    Role boss;
    boss.look = {
        .physique = {.legs = 1.2f,
                     .torso = 1.15f,
                     .arms = 1.65f,
                     .shoulders = 1.2f,
                     .waist = 0.68f,
                     .hips = 0.85f,
                     .limbs = 0.8f,
                     .head = 1.35f,
                     .hands = 1.6f},
        .face =
            {.skin = kHide, .iris = 0xff2a14, .eyesGlow = true, .brows = 0, .nose = 0, .jaw = 0.7f, .hair = Hair::None},
        .clothes =
            {.top = Top::Plain, .color = kHide, .trousers = kHide, .shoes = kHide, .gloves = 0x4a4450, .claws = true},
    };
    boss.look.details = [](Mannequin& mannequin) {
        Shapes& trunk = mannequin.figure.on("Hips");
        trunk.mirrored([&] {
            for (float y : {0.28f, 0.34f, 0.4f, 0.46f}) {
                // The width is measured 0.03 lower, at the height where the rib ends, so that 0.88
                // of it stays within the body's outline there.
                const float wide = mannequin.torso.at(y - 0.03f).halfWidth;
                mannequin.torso.stroke(
                    trunk.paint(0xb5aca0),
                    {{0.015f, y + 0.01f}, {0.35f * wide, y + 0.012f}, {0.65f * wide, y}, {0.88f * wide, y - 0.03f}},
                    0.018f, 0.006f);
            }
        });
        // At its widest the slit reaches 0.014 from the centre, and the ribs begin at 0.015.
        mannequin.torso.patch(trunk.glow(Color::hex(0xb0140c)),
                              {{0.1f, -0.001f, 0.001f}, {0.38f, -0.014f, 0.014f}, {0.54f, -0.002f, 0.002f}}, 0.004f);
        for (float y : {0.26f, 0.36f, 0.46f, 0.56f}) {
            // The root is sunk 0.01 into the back so no gap shows. The spine's length grows with
            // height: 0.078 up and back at y = 0.26, but 0.168 at y = 0.56.
            const Vec3 root = mannequin.torso.around(y, 180, -0.01f);
            trunk.paint(0xb5aca0).sides(4).tube({root, root + Vec3(0, 0.3f, -0.3f) * y}, 0.028f, 0.001f);
        }
        mannequin.figure.onBoth("Arm", [](Shapes& arm) {
            arm.paint(0xb5aca0).sides(4).tube({{0, 0.02f, 0}, {0.07f, 0.11f, -0.02f}, {0.08f, 0.2f, -0.04f}}, 0.03f,
                                              0.001f);
        });
    };
    boss.manner = {.hunch = 36,
                   .headTilt = 14,
                   .crouch = 0.13f,
                   .stance = 0.04f,
                   .armsOut = 0.1f,
                   .grip = 0.1f,
                   .stride = 1.05f,
                   .tempo = 0.85f,
                   .armSwing = 0.45f,
                   .footLift = 2.6f,
                   .waddle = 5,
                   .limp = 0.3f,
                   .twitch = 34,
                   .attack = Attack::Maul};
    boss.mask = modelMask;
    return boss;
}

}  // namespace vant

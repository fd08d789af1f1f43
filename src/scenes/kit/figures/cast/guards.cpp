/*
 * Describes five characters, the cyborg, security guard, patroller, agent and faction member, each
 * as a Role made of proportions, face, clothes and manner. Their gear is added by a details
 * callback that receives the mannequin and draws on its named parts. Gear that hugs the body is
 * laid on the torso or skull form with a small lift, and larger lifts lie over smaller ones. The
 * paint or glow chosen last stays in force for the shapes that follow, so the order of the drawing
 * calls matters.
 */
#include "scenes/kit/figures/cast/role.h"

namespace vant {
namespace {

constexpr uint32_t kSteel = 0x8b949e;
constexpr uint32_t kIron = 0x30353c;
constexpr uint32_t kBrass = 0xd2ac45;
constexpr uint32_t kBlack = 0x141519;

// Torso plates follow the mannequin's own torso form, so they fit any build. Of the limb plates
// only the forearm guards are scaled by the physique; shoulder, thigh and shin plates have fixed
// sizes made for the cyborg.
void addArmour(Mannequin& mannequin, const Physique& body) {
    FigureBuilder& figure = mannequin.figure;
    const Form& torso = mannequin.torso;
    Shapes& trunk = figure.on("Hips");
    torso.band(trunk.paint(kSteel), 0.3f, 0.55f, 14, 0.014f);
    // Three belly plates, each 0.035 tall, leave bare strips of 0.03 and 0.04 between them. Their
    // lift of 0.008 keeps them flatter than the chest plate at 0.014.
    for (float y : {0.06f, 0.125f, 0.2f}) torso.band(trunk.paint(0x565d66), y, y + 0.035f, 14, 0.008f);
    // The dark disc must be lifted more than the chest plate's 0.014 to be seen, and the glowing
    // shapes at 0.023 more than the disc's 0.02.
    torso.spot(trunk.paint(kBlack), {0, 0.41f}, Vec2(0.07f), 0.02f);
    torso.spot(trunk.glow(Color::hex(0x4fe3ff)), {0, 0.41f}, Vec2(0.055f), 0.023f, 0.65f);
    torso.spot(trunk, {0, 0.41f}, Vec2(0.02f), 0.023f);
    trunk.paint(kIron).box({0, 0.42f, -0.17f}, {0.26f, 0.3f, 0.12f}, 0.02f);
    trunk.paint(0xb8501a).sides(5).mirrored([&] {
        // The hose starts inside the back pack, whose top is at 0.57, so its open end is hidden.
        trunk.tube({{0.09f, 0.55f, -0.18f}, {0.11f, 0.66f, -0.12f}, {0.04f, 0.66f, -0.04f}}, 0.014f);
    });

    figure.onBoth("Arm", [](Shapes& arm) {
        arm.paint(kSteel).taperedBox({{0.025f, 0.01f, 0}, {0, 0, -18}}, {0.17f, 0.15f, 0.19f}, {0.1f, 0.13f}, 0.02f);
    });
    figure.onBoth("Forearm", [&](Shapes& arm) {
        arm.paint(kSteel).taperedBox({0, -0.56f * body.forearm(), 0}, {0.085f, 0.23f, 0.085f}, {0.12f, 0.125f}, 0.012f);
        // Halfway along the guard its side lies about 0.051 from the middle, half the mean of
        // 0.085 and 0.12. The light strip is centred at 0.052 and 0.008 thick, so roughly its
        // outer half shows.
        arm.glow(Color::hex(0x4fe3ff)).box({0.052f, -0.56f * body.forearm(), 0}, {0.008f, 0.12f, 0.014f});
    });
    figure.onBoth("Thigh", [](Shapes& leg) {
        leg.paint(kSteel).taperedBox({0.01f, -0.2f, 0.025f}, {0.13f, 0.28f, 0.13f}, {0.17f, 0.17f}, 0.015f);
    });
    figure.onBoth("Shin", [](Shapes& leg) {
        leg.paint(kSteel).taperedBox({0, -0.24f, 0.015f}, {0.11f, 0.32f, 0.11f}, {0.14f, 0.15f}, 0.015f);
        // Turned 90 degrees about Z, the cylinder lies across the leg at the shin's origin and
        // serves as a knee hinge.
        leg.paint(0xb8501a).sides(8).cylinder({{}, {0, 0, 90}}, 0.05f, 0.15f);
    });
}

// The steel dome covers the whole top of the head, but the cheek plate and the lens are drawn on
// one side only, leaving the other half of the face bare.
void addHalfSkull(Mannequin& mannequin) {
    Shapes& face = mannequin.figure.on("Face");
    const Form& skull = mannequin.skull;
    coverSkull(face.paint(kSteel), skull, {0.14f, 0.05f, 0.02f}, 0.008f);
    skull.patch(face, {{0.04f, 0.028f, 0.068f}, {0.066f, 0.012f, 0.078f}, {0.145f, 0.002f, 0.076f}}, 0.007f);
    // Cylinders stand along Y, so the 90 degree turn about X points the lens forwards, and 14
    // degrees more angles it to the side. The group's origin is a point on the skull, lifted 0.008
    // to clear the steel.
    face.group({skull.front(kRightEye.x, kRightEye.y, 0.008f), {90, 14, 0}}, [&] {
        face.paint(kIron).sides(10).cylinder({}, 0.025f, 0.022f);
        // All three cylinders share one centre. Each narrower one is longer, 0.022, 0.026, then
        // 0.029, so it sticks out of the last by 0.002 or less and is not buried in it.
        face.glow(Color::hex(0xff2418)).cylinder({}, 0.017f, 0.026f);
        face.glow(Color::hex(0xffd9c0)).cylinder({}, 0.005f, 0.029f);
    });
    face.paint(kIron).sides(8).cylinder({{0, 0.075f, 0}, {0, 0, 90}}, 0.032f, 0.195f);
    // The aerial starts at x = 0.095, just inside the end of the bar through the head, which
    // reaches 0.0975.
    face.sides(4).tube({{0.095f, 0.08f, 0}, {0.1f, 0.26f, -0.04f}}, 0.004f);
    // This plate belongs to "Jaw" and not "Face", so it goes along when the jaw moves.
    skull.band(mannequin.figure.on("Jaw").paint(kSteel), -0.04f, -0.002f, 16, 0.004f);
}

void addPeakedCap(Shapes& head, uint32_t color) {
    // The stretch of 1.2 along Z applies to everything in the group, fitting a round cap to a head
    // that is longer than it is wide. Positions inside are stretched too: the badge at 0.098 ends
    // up near 0.118.
    head.group({{0, 0.148f, 0}, {-6, 0, 0}, {1, 1, 1.2f}}, [&] {
        head.paint(kBlack).sides(12).cylinder({0, 0.012f, 0}, 0.085f, 0.03f);
        head.ellipsoid({{0, 0.002f, 0.075f}, {18, 0, 0}}, {0.074f, 0.006f, 0.055f});
        // The crown begins at radius 0.084 and height 0.026, just within the band's 0.085 and its
        // top at 0.027, so no seam opens. Ending at radius 0 closes the top.
        head.paint(color).lathe({}, {{0.084f, 0.026f}, {0.108f, 0.064f}, {0.1f, 0.078f}, {0, 0.088f}});
        head.paint(kBrass).box({{0, 0.046f, 0.098f}, {25, 0, 0}}, {0.026f, 0.028f, 0.006f});
    });
}

}  // namespace

Role cyborg() {
    Role cyborg;
    cyborg.look = {
        .physique = {.legs = 1.08f,
                     .torso = 1.12f,
                     .arms = 1.15f,
                     .shoulders = 1.3f,
                     .waist = 0.85f,
                     .hips = 1.1f,
                     .limbs = 1,
                     .head = 1.22f,
                     .hands = 1.5f},
        .face = {.skin = 0x9d9c90,
                 .iris = 0xe8f4ff,
                 .eyesGlow = true,
                 .eyeSize = 0.85f,
                 .scowl = 16,
                 .sunken = 0.9f,
                 .brows = 0,
                 .nose = 0.7f,
                 .jaw = 1.12f,
                 .mouth = 1.7f,
                 .teeth = Teeth::Grin,
                 .hair = Hair::None},
        .clothes = {.top = Top::Plain,
                    .color = kIron,
                    .trousers = kIron,
                    .shoes = 0x565d66,
                    .gloves = 0x6d757e,
                    .claws = true},
    };
    // A copy of the physique goes into the callback, since the local cyborg is gone by the time it
    // runs.
    cyborg.look.details = [body = cyborg.look.physique](Mannequin& mannequin) {
        addArmour(mannequin, body);
        addHalfSkull(mannequin);
    };
    cyborg.manner = {.hunch = 6,
                     .stance = 0.04f,
                     .armsOut = 0.14f,
                     .grip = 0.35f,
                     .stride = 0.75f,
                     .tempo = 0.85f,
                     .armSwing = 0.35f,
                     .footLift = 2.4f,
                     .waddle = 4,
                     .hipSway = 0,
                     .limp = 0.65f,
                     .twitch = 20,
                     .attack = Attack::Shock};
    return cyborg;
}

Role securityGuard() {
    constexpr uint32_t kNavy = 0x1f2b47;
    Role guard;
    guard.look = {
        .physique = {.legs = 0.92f,
                     .shoulders = 1.14f,
                     .waist = 1.35f,
                     .hips = 1.2f,
                     .limbs = 1.2f,
                     .head = 1.18f,
                     .hands = 1.2f,
                     .belly = 0.07f},
        .face = {.skin = 0xd69c7c,
                 .eyeSize = 0.9f,
                 .scowl = 10,
                 .sunken = 0.2f,
                 .brows = 1.6f,
                 .nose = 1.25f,
                 .jaw = 1.25f,
                 .smile = -4,
                 .hair = Hair::Fringe,
                 .moustache = true},
        .clothes = {.color = 0x7f9fc6, .tie = kNavy, .trousers = kNavy, .belt = kBlack, .shortSleeves = true},
    };
    guard.look.details = [](Mannequin& mannequin) {
        addPeakedCap(mannequin.figure.on("Face"), kNavy);
        Shapes& trunk = mannequin.figure.on("Hips");
        // The lowest row is only 0.002 wide and the upper two are 0.05, which gives the badge a
        // shield's pointed foot. It is not mirrored, so it sits on one breast.
        mannequin.torso.patch(trunk.paint(kBrass),
                              {{0.35f, 0.099f, 0.101f}, {0.375f, 0.075f, 0.125f}, {0.42f, 0.075f, 0.125f}}, 0.005f);
        trunk.paint(kBlack).sides(6).cylinder({{-0.225f, -0.08f, -0.05f}, {12, 0, 0}}, 0.018f, 0.36f);
        trunk.box({0.205f, 0.03f, 0.07f}, {0.045f, 0.11f, 0.06f}, 0.008f);
        trunk.paint(kNavy).mirrored([&] {
            trunk.box({{0.145f, 0.53f, -0.008f}, {0, 0, -17}}, {0.12f, 0.012f, 0.05f});
        });
    };
    guard.manner = {.hunch = -5, .stance = 0.035f, .armsOut = 0.08f, .stride = 0.9f, .waddle = 5};
    return guard;
}

Role patroller() {
    constexpr uint32_t kOveralls = 0xc9962a;
    Role patroller;
    patroller.look = {
        .physique = {.legs = 1.04f, .arms = 1.08f, .waist = 1.05f, .limbs = 1.12f},
        .face = {.skin = 0xbfb0a0,
                 .eyeSize = 0.6f,
                 .brows = 0,
                 .mouth = 1.6f,
                 .smile = 11,
                 .teeth = Teeth::Grin,
                 .hair = Hair::None},
        .clothes = {.top = Top::Plain,
                    .color = kOveralls,
                    .trousers = kOveralls,
                    .belt = kBlack,
                    .shoes = 0x23262a,
                    .gloves = 0x23262a,
                    .boots = true},
    };
    patroller.look.details = [](Mannequin& mannequin) {
        Shapes& face = mannequin.figure.on("Face");
        coverSkull(face.paint(0xd5d8d6), mannequin.skull, {0.11f, 0.04f, 0.01f}, 0.02f);
        // The visor band has to lie above the helmet, lifted 0.02, and its glowing slit above the
        // band: hence 0.022 and 0.025.
        mannequin.skull.band(face.paint(kBlack), 0.062f, 0.122f, 16, 0.022f);
        mannequin.skull.patch(face.glow(Color::hex(0xff8a1e)), {{0.088f, -0.07f, 0.07f}, {0.096f, -0.07f, 0.07f}},
                              0.025f);
        face.paint(kIron).sides(10).mirrored([&] {
            face.cone({{0.112f, 0.08f, 0}, {0, 0, -90}}, 0.025f, 0.05f, 0.055f);
        });
        Shapes& trunk = mannequin.figure.on("Hips");
        mannequin.torso.band(trunk.paint(0xd5d8d6), 0.29f, 0.33f, 14, 0.003f);
        // The front seam crosses the pale chest band between 0.29 and 0.33 and stays visible there
        // because it is lifted 0.005 against the band's 0.003.
        mannequin.torso.patch(trunk.paint(kBlack), {{0.07f, -0.005f, 0.005f}, {0.54f, -0.005f, 0.005f}}, 0.005f);
        // Each tank has a radius of 0.06 and is centred 0.065 from the middle, leaving a space of
        // 0.01 between the pair.
        trunk.paint(0x6d757e).sides(8).mirrored([&] { trunk.capsule({0.065f, 0.36f, -0.16f}, 0.06f, 0.36f); });
    };
    patroller.manner = {.hunch = 10,
                        .headTilt = 12,
                        .stride = 0.8f,
                        .tempo = 0.85f,
                        .armSwing = 0.5f,
                        .footLift = 0.5f,
                        .waddle = 3,
                        .gropes = true};
    return patroller;
}

Role agentGuard() {
    Role agent;
    agent.look = {
        .physique = {.legs = 1.04f, .torso = 1.04f, .arms = 1.04f, .shoulders = 1.22f, .limbs = 1.15f},
        .face = {.skin = 0x8d5f45,
                 .scowl = 12,
                 .brows = 1.2f,
                 .jaw = 1.18f,
                 .smile = -3,
                 .hair = Hair::Short,
                 .hairColor = 0x15110f},
        .clothes = {.top = Top::Plain,
                    .color = 0x4d5a52,
                    .trousers = 0x3a443e,
                    .belt = kBlack,
                    .gloves = kBlack,
                    .boots = true},
    };
    agent.look.details = [](Mannequin& mannequin) {
        Shapes& face = mannequin.figure.on("Face");
        face.paint(0x8e1c22).sides(10).ellipsoid({{0.018f, 0.19f, 0}, {-6, 0, -16}}, {0.108f, 0.048f, 0.116f});
        face.paint(0x0b0c10).mirrored([&] {
            // One lens is given and mirrored. The top two rows start at x = 0, so the halves meet
            // in a bar over the nose, while the lower rows start further out and leave room for
            // it.
            mannequin.skull.patch(face,
                                  {{0.07f, 0.02f, 0.052f},
                                   {0.08f, 0.01f, 0.062f},
                                   {0.096f, 0.006f, 0.064f},
                                   {0.098f, 0, 0.082f},
                                   {0.104f, 0, 0.082f}},
                                  0.009f);
        });
        face.sides(4).tube({{-0.086f, 0.075f, 0}, {-0.076f, 0.03f, 0.06f}, {-0.035f, 0.015f, 0.11f}}, 0.004f);
        Shapes& trunk = mannequin.figure.on("Hips");
        mannequin.torso.band(trunk.paint(0x1d2024), 0.125f, 0.5f, 14, 0.014f);
        for (float x : {-0.09f, 0.0f, 0.09f})
            trunk.paint(0x33383d).box(mannequin.torso.front(x, 0.24f, 0.025f), {0.07f, 0.1f, 0.04f}, 0.008f);
        // The label clears the vest by 0.003.
        mannequin.torso.patch(trunk.paint(0xd5d8d6), {{0.39f, -0.08f, 0.08f}, {0.42f, -0.08f, 0.08f}}, 0.017f);
    };
    agent.manner = {.hunch = -3,
                    .stance = 0.03f,
                    .armsOut = 0.07f,
                    .grip = 0.85f,
                    .stride = 1.05f,
                    .armSwing = 1.3f,
                    .footLift = 1.5f,
                    .waddle = 0.5f,
                    .hipSway = 0.5f};
    return agent;
}

Role factionMember() {
    constexpr uint32_t kCloak = 0x2f5a55;
    Role rebel;
    rebel.look = {
        .physique = {.shoulders = 1.05f},
        .face = {.skin = 0xc8956e,
                 .iris = 0x3f8f6a,
                 .eyeSize = 1.05f,
                 .scowl = 9,
                 .sunken = 0.25f,
                 .brows = 1.3f,
                 .nose = 0.6f},
        .clothes = {.top = Top::Plain,
                    .color = kCloak,
                    .trousers = 0x33302b,
                    .belt = 0x4b3220,
                    .shoes = 0x4b3220,
                    .gloves = 0x4b3220,
                    .boots = true,
                    .coat = 0.42f},
    };
    rebel.look.details = [](Mannequin& mannequin) {
        Shapes& face = mannequin.figure.on("Face");
        // A separate form wraps the lower face from below the chin up to 0.064, wider than the
        // face at every row so that it reads as cloth.
        Form({{-0.11f, 0.01f, 0.115f, 0.09f},
              {-0.05f, 0.07f, 0.118f, -0.06f},
              {0.03f, 0.082f, 0.122f, -0.07f},
              {0.064f, 0.081f, 0.118f, -0.08f}})
            .build(face.paint(0xd2731f), 12);
        // The hood's colour is derived from the cloak's, so changing kCloak recolours both.
        coverSkull(face.paint(shaded(kCloak, 0.85f)), mannequin.skull, {0.135f, 0.02f, -0.01f}, 0.028f, 0.23f);
        // The rim and the cloth behind the neck reuse the hood's paint. The rim's first point is
        // at x = 0, where its mirrored half joins it.
        face.sides(6).mirrored([&] {
            face.tube({{0, 0.165f, 0.112f}, {0.062f, 0.145f, 0.095f}, {0.094f, 0.07f, 0.06f}, {0.08f, -0.04f, 0.03f}},
                      0.019f);
        });
        face.sides(8).ellipsoid({0, 0.03f, -0.045f}, {0.105f, 0.115f, 0.09f});
        Shapes& trunk = mannequin.figure.on("Hips");
        // The strap keeps a width of 0.05 while its edges shift by 0.22 from bottom to top, which
        // makes it run diagonally across the chest.
        mannequin.torso.patch(trunk.paint(0x4b3220), {{0.07f, -0.135f, -0.085f}, {0.52f, 0.085f, 0.135f}}, 0.007f);
        mannequin.torso.spot(trunk.glow(Color::hex(0x7dffc4)), {-0.09f, 0.41f}, Vec2(0.026f), 0.005f, 0.6f);
    };
    rebel.manner = {.hunch = 7, .crouch = 0.015f, .tempo = 1.1f, .armSwing = 0.6f};
    return rebel;
}

}  // namespace vant

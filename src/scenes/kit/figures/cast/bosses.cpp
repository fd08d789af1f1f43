#include "scenes/kit/figures/cast/role.h"

namespace vant {
namespace {

constexpr uint32_t kGold = 0xc9a13b;
constexpr uint32_t kFur = 0xd9d4c8;
constexpr Vec3 kTopForward{90, 0, 0};

/// The creases of a face that has scowled for years.
void addCreases(Mannequin& mannequin, uint32_t skin) {
    Shapes& face = mannequin.figure.on("Face").paint(shaded(skin, 0.68f));
    const Form& skull = mannequin.skull;
    face.mirrored([&] {
        skull.stroke(face, {{0.005f, 0.104f}, {0.007f, 0.125f}, {0.011f, 0.136f}}, 0.002f, 0.001f);
        skull.stroke(face, {{0.02f, 0.056f}, {0.038f, 0.053f}, {0.054f, 0.05f}, {0.063f, 0.04f}}, 0.0022f, 0.001f);
        skull.stroke(face, {{0, 0.143f}, {0.022f, 0.148f}, {0.044f, 0.146f}}, 0.0016f, 0.001f);
        skull.stroke(face, {{0, 0.157f}, {0.018f, 0.16f}, {0.036f, 0.158f}}, 0.0016f, 0.001f);
    });
}

void modelMask(Shapes& mask) {
    const Form shell({{-0.085f, 0.003f, 0.098f, 0.09f},
                      {-0.04f, 0.042f, 0.118f, 0.04f},
                      {0.03f, 0.072f, 0.124f, 0},
                      {0.075f, 0.088f, 0.122f, -0.02f},
                      {0.13f, 0.088f, 0.122f, -0.02f},
                      {0.19f, 0.066f, 0.098f, -0.01f},
                      {0.225f, 0.003f, 0.04f, 0.03f}});
    shell.build(mask.paint(0xe4dfd2), 14);
    mask.mirrored([&] {
        shell.strip(mask.paint(0x060405),
                    {{{0.01f, 0.078f}, {0.028f, 0.066f}, {0.052f, 0.074f}, {0.07f, 0.124f}},
                     {{0.01f, 0.086f}, {0.026f, 0.106f}, {0.05f, 0.12f}, {0.07f, 0.125f}}},
                    0.002f);
        shell.spot(mask.glow(Color::hex(0xff2a14)), {0.038f, 0.092f}, {0.009f, 0.009f}, 0.004f);
        shell.spot(mask.glow(Color::hex(0xffe9b0)), {0.038f, 0.092f}, {0.0035f, 0.0035f}, 0.005f);
        shell.patch(mask.paint(0x5c0a0c), {{0.028f, 0.039f, 0.04f}, {0.072f, 0.033f, 0.041f}}, 0.0012f);
        mask.paint(0x1a1518).sides(5).tube(
            {{0.05f, 0.18f, 0.05f}, {0.1f, 0.23f, 0.03f}, {0.11f, 0.3f, 0}, {0.08f, 0.35f, 0.02f}}, 0.022f, 0.002f);
        const std::vector<Vec2> upper{{0, 0.02f}, {0.02f, 0.021f}, {0.04f, 0.027f}, {0.056f, 0.038f}, {0.068f, 0.056f}};
        const std::vector<Vec2> lower{
            {0, -0.038f}, {0.016f, -0.033f}, {0.033f, -0.016f}, {0.052f, 0.014f}, {0.068f, 0.055f}};
        std::vector<Vec2> middle;
        for (size_t i = 0; i < upper.size(); ++i) middle.push_back((upper[i] + lower[i]) / 2.0f);
        shell.strip(mask.glow(Color::hex(0x3c0406)), {lower, middle, upper}, 0.0045f);
        for (size_t tooth = 0; tooth + 1 < upper.size(); ++tooth) {
            const Vec2 top = (upper[tooth] + upper[tooth + 1]) / 2.0f;
            const Vec2 bottom = (lower[tooth] + lower[tooth + 1]) / 2.0f;
            const Vec2 upperTip = lerp(top, bottom, 0.56f);
            const Vec2 lowerTip = lerp(lower[tooth], upper[tooth], 0.5f);
            const Vec2 gum{0, 0.004f};
            shell.strip(
                mask.paint(0xd8c48a),
                {{lerp(upper[tooth], top, 0.3f) - gum, lerp(upper[tooth + 1], top, 0.3f) - gum}, {upperTip, upperTip}},
                0.007f);
            shell.strip(mask, {{lower[tooth] + gum, bottom + gum}, {lowerTip, lowerTip}}, 0.007f);
        }
    });
    shell.stroke(mask.paint(0x2c2622),
                 {{0.012f, 0.205f}, {0.004f, 0.18f}, {0.02f, 0.16f}, {0.012f, 0.14f}, {0.026f, 0.108f}}, 0.0025f,
                 0.0015f);
}

void addFurTrim(Mannequin& mannequin, const Physique& body) {
    FigureBuilder& figure = mannequin.figure;
    mannequin.torso.patch(figure.on("Hips").paint(kFur), {{0.075f, -0.04f, 0.04f}, {0.52f, -0.04f, 0.04f}}, 0.008f);
    figure.on("Chest").paint(kFur).sides(10).torus({0, 0.375f * body.torso, -0.01f}, 0.115f, 0.05f);
    figure.onBoth("Forearm", [&](Shapes& arm) {
        arm.paint(kFur).sides(8).cylinder({0, 0.03f - body.forearm(), 0}, 0.068f, 0.07f, 0.015f);
    });
    figure.onBoth("Shin", [&](Shapes& leg) {
        leg.paint(kFur).sides(8).cylinder({0, -0.45f * body.shin(), 0}, 0.105f, 0.07f, 0.015f);
    });
    Form({{-0.265f, 0.29f, 0.265f, -0.175f}, {-0.23f, 0.305f, 0.28f, -0.19f}, {-0.19f, 0.28f, 0.255f, -0.165f}}, 2.4f)
        .build(figure.on("Hem").paint(kFur), 14);
}

}  // namespace

Role officeBoss() {
    Role boss;
    boss.look = {
        .physique = {.legs = 1.03f,
                     .torso = 1.16f,
                     .arms = 1.2f,
                     .shoulders = 1.42f,
                     .waist = 1.3f,
                     .hips = 1.15f,
                     .limbs = 1.25f,
                     .head = 1.42f,
                     .hands = 1.55f,
                     .belly = 0.05f},
        .face = {.skin = 0xb9a596,
                 .iris = 0xffc52e,
                 .eyesGlow = true,
                 .eyeSize = 1.12f,
                 .scowl = 22,
                 .sunken = 0.9f,
                 .brows = 1.9f,
                 .nose = 1.2f,
                 .jaw = 1.25f,
                 .mouth = 2.3f,
                 .smile = 20,
                 .teeth = Teeth::Grin,
                 .hair = Hair::Fringe,
                 .hairColor = 0x26221f},
        .clothes = {.top = Top::Jacket, .color = 0x394052, .tie = 0xb3141c, .trousers = 0x323848},
    };
    boss.look.details = [skin = boss.look.face.skin](Mannequin& mannequin) {
        addCreases(mannequin, skin);

        mannequin.torso.patch(mannequin.figure.on("Hips").paint(0xb3141c),
                              {{0.4f, -0.2f, -0.14f}, {0.435f, -0.18f, -0.175f}}, 0.006f);
    };
    boss.manner = {.hunch = 14,
                   .stance = 0.03f,
                   .armsOut = 0.1f,
                   .grip = 0.45f,
                   .stride = 1.08f,
                   .tempo = 0.92f,
                   .armSwing = 0.8f,
                   .waddle = 4,
                   .twitch = 12,
                   .attack = Attack::Seize};
    boss.prop = [](Shapes& cup) {
        cup.group({{-0.018f, -0.012f, 0.035f}, kTopForward}, [&] {
            cup.paint(0xf0ece2).cylinder({}, 0.036f, 0.085f, 0.005f);
            cup.paint(0xb3141c).cylinder({}, 0.0368f, 0.025f);
            cup.paint(0x2e1a0e).cylinder({0, 0.042f, 0}, 0.03f, 0.003f);
        });
    };
    return boss;
}

Role lord() {
    Role lord;
    lord.look = {
        .physique = {.legs = 1.1f,
                     .torso = 1.02f,
                     .arms = 1.18f,
                     .shoulders = 1.02f,
                     .waist = 0.82f,
                     .hips = 0.9f,
                     .limbs = 0.85f,
                     .head = 1.16f,
                     .hands = 1.3f},
        .face = {.skin = 0xc4c6c0,
                 .iris = 0xc88cff,
                 .eyesGlow = true,
                 .scowl = 18,
                 .sunken = 1,
                 .brows = 1.4f,
                 .nose = 1.45f,
                 .jaw = 0.88f,
                 .mouth = 1.5f,
                 .smile = -5,
                 .teeth = Teeth::Fangs,
                 .hair = Hair::Fringe,
                 .hairColor = 0xe6e4de,
                 .moustache = true},
        .clothes = {.top = Top::Jacket,
                    .color = 0x35204a,
                    .tie = 0xc9a13b,
                    .trousers = 0x1c1922,
                    .gloves = 0xe2dfd6,
                    .boots = true,
                    .coat = 0.5f},
    };
    lord.look.details = [skin = lord.look.face.skin](Mannequin& mannequin) {
        addCreases(mannequin, skin);
        Shapes& face = mannequin.figure.on("Face");
        face.group({{0, 0.162f, -0.004f}, {-5, 0, 4}, {1, 1, 1.18f}}, [&] {
            face.paint(0x17141c).lathe(
                {}, {{0, 0}, {0.135f, 0.004f}, {0.135f, 0.012f}, {0.082f, 0.012f}, {0.094f, 0.17f}, {0, 0.17f}});
            face.paint(0x7d1f3c).cone({0, 0.03f, 0}, 0.084f, 0.036f, 0.087f);
        });
        face.paint(kGold).sides(10).torus({{kRightEye, 0.106f}, {90, 12, 0}}, 0.023f, 0.0028f);
        mannequin.figure.on("Jaw").paint(0xe6e4de).sides(5).tube(
            {{0, -0.012f, 0.092f}, {0, -0.05f, 0.1f}, {0, -0.095f, 0.115f}}, 0.018f, 0.002f);

        std::vector<std::vector<Vec3>> collar(2);
        for (float angle = 65; angle <= 295; angle += 23) {
            collar[0].push_back(euler(0, angle, 0) * Vec3(0, 0.37f, 0.095f));
            collar[1].push_back(euler(0, angle, 0) * Vec3(0, 0.56f, 0.185f));
        }
        Shapes& chest = mannequin.figure.on("Chest");
        chest.paint(0x17141c).loft(collar, {0, 0.5f, 0}, false);
        chest.paint(0x7d1f3c).loft(collar, {0, -5, 0}, false);
        mannequin.figure.onBoth("Arm", [](Shapes& arm) {
            arm.paint(kGold).sides(8).ellipsoid({0.008f, 0.04f, 0}, {0.066f, 0.02f, 0.056f});
        });
    };
    lord.manner = {.hunch = -4,
                   .stride = 1.05f,
                   .tempo = 0.85f,
                   .footLift = 1.4f,
                   .waddle = 0.4f,
                   .hipSway = 0.5f,
                   .handsBehind = true,
                   .attack = Attack::Strike};
    return lord;
}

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
                const float wide = mannequin.torso.at(y - 0.03f).halfWidth;
                mannequin.torso.stroke(
                    trunk.paint(0xb5aca0),
                    {{0.015f, y + 0.01f}, {0.35f * wide, y + 0.012f}, {0.65f * wide, y}, {0.88f * wide, y - 0.03f}},
                    0.018f, 0.006f);
            }
        });
        mannequin.torso.patch(trunk.glow(Color::hex(0xb0140c)),
                              {{0.1f, -0.001f, 0.001f}, {0.38f, -0.014f, 0.014f}, {0.54f, -0.002f, 0.002f}}, 0.004f);
        for (float y : {0.26f, 0.36f, 0.46f, 0.56f}) {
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

Role christmasBoss() {
    constexpr uint32_t kRed = 0x9c1519;
    Role boss;
    boss.look = {
        .physique = {.legs = 0.98f,
                     .torso = 1.14f,
                     .arms = 1.14f,
                     .shoulders = 1.42f,
                     .waist = 1.6f,
                     .hips = 1.5f,
                     .limbs = 1.42f,
                     .head = 1.4f,
                     .hands = 1.5f,
                     .belly = 0.11f},
        .face = {.skin = 0xb8a8ae,
                 .iris = 0x8fe8ff,
                 .eyesGlow = true,
                 .eyeSize = 1.05f,
                 .scowl = 24,
                 .sunken = 0.9f,
                 .brows = 2.2f,
                 .nose = 1.3f,
                 .jaw = 1.2f,
                 .mouth = 1.7f,
                 .smile = 6,
                 .teeth = Teeth::Fangs,
                 .hair = Hair::Fringe,
                 .hairColor = 0xe9e6de,
                 .moustache = true,
                 .beard = 0.15f},
        .clothes = {.top = Top::Plain,
                    .color = kRed,
                    .trousers = 0x7c1115,
                    .belt = 0x15110f,
                    .gloves = 0x1d1a19,
                    .boots = true,
                    .coat = 0.24f},
    };
    boss.look.details = [body = boss.look.physique](Mannequin& mannequin) {
        addFurTrim(mannequin, body);
        Shapes& hat = mannequin.figure.on("Face");
        hat.paint(kFur).sides(12).torus({{0, 0.162f, -0.002f}, {-8, 0, 0}, {1, 1, 1.2f}}, 0.076f, 0.024f);
        hat.paint(kRed).sides(8).tube({{0, 0.16f, 0},
                                       {0, 0.225f, -0.01f},
                                       {0.045f, 0.275f, -0.03f},
                                       {0.11f, 0.26f, -0.04f},
                                       {0.145f, 0.19f, -0.03f}},
                                      0.088f, 0.01f);
        hat.paint(kFur).sphere({0.148f, 0.17f, -0.03f}, 0.028f);
    };
    boss.manner = {.hunch = 6,
                   .stance = 0.04f,
                   .armsOut = 0.12f,
                   .grip = 0.75f,
                   .stride = 0.95f,
                   .tempo = 0.95f,
                   .armSwing = 0.7f,
                   .footLift = 1.5f,
                   .waddle = 6.5f,
                   .attack = Attack::Hammer};
    boss.prop = [](Shapes& hammer) {
        hammer.group({{}, {128, 25, 0}}, [&] {
            hammer.paint(0x6b4526).sides(6).cylinder({0, 0.14f, 0}, 0.015f, 0.48f);
            hammer.paint(0x5a6068).box({0, 0.38f, 0}, {0.085f, 0.09f, 0.19f}, 0.012f);
            hammer.paint(0xa8dcec).box({0, 0.38f, 0}, {0.092f, 0.097f, 0.04f});
        });
    };
    boss.showsProp = true;
    return boss;
}

Role smallEnemy() {
    constexpr uint32_t kSkin = 0xa8625a;
    Role imp;
    imp.look = {
        .physique = {.legs = 0.42f,
                     .torso = 0.55f,
                     .arms = 0.72f,
                     .shoulders = 0.7f,
                     .waist = 0.8f,
                     .hips = 0.75f,
                     .limbs = 0.62f,
                     .head = 1.5f,
                     .hands = 0.85f,
                     .belly = 0.03f},
        .face = {.skin = kSkin,
                 .iris = 0xd6ff4a,
                 .eyesGlow = true,
                 .eyeSize = 1.35f,
                 .scowl = 14,
                 .sunken = 0.8f,
                 .brows = 0,
                 .nose = 0.6f,
                 .mouth = 2.1f,
                 .smile = 18,
                 .teeth = Teeth::Fangs,
                 .hair = Hair::None},
        .clothes = {.color = 0xbdb8a4, .tie = 0xb3141c, .trousers = 0x3d3226, .shortSleeves = true, .claws = true},
    };
    imp.look.details = [](Mannequin& mannequin) {
        Shapes& horns = mannequin.figure.on("Face").paint(0xcfc6b0).sides(5);
        horns.mirrored([&] {
            horns.tube({{0.04f, 0.17f, 0.045f}, {0.065f, 0.22f, 0.06f}, {0.06f, 0.265f, 0.05f}}, 0.02f, 0.001f);
        });
    };
    imp.manner = {.hunch = 20,
                  .headTilt = -10,
                  .crouch = 0.08f,
                  .stance = 0.04f,
                  .armsOut = 0.2f,
                  .stride = 1.15f,
                  .tempo = 1.9f,
                  .footLift = 2.5f,
                  .waddle = 7,
                  .twitch = 25,
                  .attack = Attack::Seize};
    return imp;
}

}  // namespace vant

/*
 * Describes a heavy boss in a red, fur-trimmed coat and hat who fights with a hammer.
 * christmasBoss() only fills in a Role: numbers for body, face, clothes and movement, plus two
 * callbacks. No shape is made during that call; the trim, the hat and the hammer are modelled when
 * the callbacks are run.
 */
#include "scenes/kit/figures/cast/role.h"

namespace vant {
namespace {

constexpr uint32_t kFur = 0xd9d4c8;

// Collar, cuffs and boot tops are placed from the body's proportions and move with them. The front
// strip and the hem use fixed numbers, so a change of torso or coat length means adjusting those
// by hand.
void addFurTrim(Mannequin& mannequin, const Physique& body) {
    FigureBuilder& figure = mannequin.figure;
    mannequin.torso.patch(figure.on("Hips").paint(kFur), {{0.075f, -0.04f, 0.04f}, {0.52f, -0.04f, 0.04f}}, 0.008f);
    figure.on("Chest").paint(kFur).sides(10).torus({0, 0.375f * body.torso, -0.01f}, 0.115f, 0.05f);
    figure.onBoth("Forearm", [&](Shapes& arm) {
        // The cuff's centre stops 0.03 short of the full forearm length, which keeps it at the
        // wrist however long the arm is.
        arm.paint(kFur).sides(8).cylinder({0, 0.03f - body.forearm(), 0}, 0.068f, 0.07f, 0.015f);
    });
    figure.onBoth("Shin", [&](Shapes& leg) {
        leg.paint(kFur).sides(8).cylinder({0, -0.45f * body.shin(), 0}, 0.105f, 0.07f, 0.015f);
    });
    Form({{-0.265f, 0.29f, 0.265f, -0.175f}, {-0.23f, 0.305f, 0.28f, -0.19f}, {-0.19f, 0.28f, 0.255f, -0.165f}}, 2.4f)
        .build(figure.on("Hem").paint(kFur), 14);
}

}  // namespace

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
    // The physique is captured as a copy because the callback outlives this local boss. The copy
    // is taken here, so later changes to boss.look.physique would not reach the trim.
    boss.look.details = [body = boss.look.physique](Mannequin& mannequin) {
        addFurTrim(mannequin, body);
        Shapes& hat = mannequin.figure.on("Face");
        hat.paint(kFur).sides(12).torus({{0, 0.162f, -0.002f}, {-8, 0, 0}, {1, 1, 1.2f}}, 0.076f, 0.024f);
        // The cap rises to 0.275, then flops to one side while thinning from 0.088 to 0.01. Its
        // last point lies just above the bobble's centre, so the two must be moved together.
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
            // The pale band is 0.007 wider and taller than the hammer's head, so it stands out by
            // 0.0035 on each side instead of sharing its faces.
            hammer.paint(0xa8dcec).box({0, 0.38f, 0}, {0.092f, 0.097f, 0.04f});
        });
    };
    boss.showsProp = true;
    return boss;
}

}  // namespace vant

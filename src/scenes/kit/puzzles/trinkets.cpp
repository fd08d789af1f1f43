/*
 * Builds small ornaments out of primitive shapes, in metres, with the origin at the foot.
 * trinketModel picks a builder by number from a table, or a balloon for a run of five numbers, and
 * lets it draw into one empty model. Paint is state of that model: a shape takes the colour that
 * was set last, so the order of calls within a builder matters.
 */
#include "scenes/kit/puzzles/trinkets.h"

namespace vant {
namespace {

constexpr uint32_t kGold = 0xe8b83a, kOrange = 0xee7722, kWhite = 0xf0eee8, kRed = 0xd23a30, kDark = 0x1c1c20;

// Takes the eye at positive x, and mirrored adds its twin at negative x. The model is left with
// dark paint.
void addEyes(Shapes& model, Vec3 right) {
    model.paint(kDark).mirrored([&] { model.sphere(right, 0.007f); });
}

void parcel(Shapes& model) {
    model.paint(0xa87848).box({0, 0.07f, 0}, {0.18f, 0.14f, 0.14f}, 0.004f);
    // The ribbons are 4 mm larger than the parcel, so they stand 2 mm proud of its faces instead
    // of flickering in the same plane.
    model.paint(kRed).box({0, 0.07f, 0}, {0.025f, 0.144f, 0.144f}).box({0, 0.07f, 0}, {0.184f, 0.144f, 0.025f});
}

void duckling(Shapes& model) {
    model.paint(0xf5d327).ellipsoid({0, 0.05f, -0.01f}, {0.06f, 0.05f, 0.075f}).sphere({0, 0.12f, 0.03f}, 0.042f);
    model.paint(kOrange).ellipsoid({0, 0.112f, 0.075f}, {0.022f, 0.008f, 0.02f});
    addEyes(model, {0.02f, 0.135f, 0.062f});
}

void cactus(Shapes& model) {
    model.paint(0xb4583a).cone({0, 0.03f, 0}, 0.038f, 0.06f, 0.05f);
    model.paint(0x3f8f4a).capsule({0, 0.14f, 0}, 0.028f, 0.18f);
    model.mirrored([&] { model.tube({{0, 0.12f, 0}, {0.055f, 0.125f, 0}, {0.06f, 0.18f, 0}}, 0.014f); });
}

void snowman(Shapes& model) {
    model.paint(kWhite).sphere({0, 0.06f, 0}, 0.062f).sphere({0, 0.15f, 0}, 0.042f);
    model.paint(kOrange).cone({{0, 0.148f, 0.055f}, {90, 0, 0}}, 0.008f, 0.04f);
    addEyes(model, {0.016f, 0.163f, 0.034f});
    // The hat sets no paint of its own: it relies on the dark one that addEyes has just left.
    model.cylinder({0, 0.205f, 0}, 0.026f, 0.04f);
}

void trophy(Shapes& model) {
    model.paint(kDark).box({0, 0.015f, 0}, {0.09f, 0.03f, 0.09f});
    // The profile is pairs of radius and height. It climbs from the base at 0.03 to the rim at
    // 0.21, then returns to the axis at 0.2, which leaves the cup 1 cm hollow.
    model.paint(kGold).lathe(
        {}, {{0.035f, 0.03f}, {0.01f, 0.05f}, {0.01f, 0.1f}, {0.05f, 0.14f}, {0.06f, 0.21f}, {0, 0.2f}});
}

void mushroom(Shapes& model) {
    model.paint(kWhite).cone({0, 0.05f, 0}, 0.032f, 0.1f, 0.022f);
    model.paint(kRed).ellipsoid({0, 0.115f, 0}, {0.075f, 0.042f, 0.075f});
    model.paint(kWhite).mirrored([&] { model.sphere({0.03f, 0.133f, 0.045f}, 0.013f); });
}

void rocket(Shapes& model) {
    model.paint(kWhite).cylinder({0, 0.1f, 0}, 0.03f, 0.14f);
    model.paint(kRed)
        .cone({0, 0.205f, 0}, 0.03f, 0.07f)
        .taperedBox({0, 0.04f, 0}, {0.13f, 0.08f, 0.008f}, {0.05f, 0.008f});
}

void pumpkin(Shapes& model) {
    model.paint(kOrange).ellipsoid({0, 0.06f, 0}, {0.08f, 0.06f, 0.075f});
    model.paint(0x4a6a2a).cylinder({0, 0.13f, 0}, 0.01f, 0.03f);
    model.glow(0xffe070).mirrored([&] { model.sphere({0.028f, 0.078f, 0.06f}, 0.012f); });
}

void bollard(Shapes& model) {
    model.paint(kOrange).box({0, 0.006f, 0}, {0.13f, 0.012f, 0.13f}).cone({0, 0.1f, 0}, 0.05f, 0.19f, 0.01f);
    model.paint(kWhite).cone({0, 0.11f, 0}, 0.033f, 0.035f, 0.026f);
}

void pudding(Shapes& model) {
    model.paint(kWhite).cylinder({0, 0.005f, 0}, 0.085f, 0.01f);
    model.paint(0xe9c46a).cone({0, 0.045f, 0}, 0.06f, 0.07f, 0.045f);
    model.paint(kRed).sphere({0, 0.092f, 0}, 0.014f);
}

void crown(Shapes& model) {
    model.paint(kGold).cylinder({0, 0.025f, 0}, 0.07f, 0.05f);
    for (int spike = 0; spike < 6; ++spike)
        model.cone(euler(0, 60.0f * float(spike), 0) * Vec3(0, 0.08f, 0.055f), 0.016f, 0.06f);
}

void balloon(Shapes& model, uint32_t color) {
    // The string ends at 0.4 m, 1 cm inside the balloon, whose lowest point is 0.5 - 0.11 = 0.39
    // m.
    model.paint(kWhite).cylinder({0, 0.2f, 0}, 0.002f, 0.4f);
    model.paint(color).ellipsoid({0, 0.5f, 0}, {0.09f, 0.11f, 0.09f});
}

}  // namespace

Shapes trinketModel(int number) {
    constexpr int kFirstBalloon = 18;
    constexpr std::array<uint32_t, 5> kBalloonColors{kRed, kGold, 0x3f8fdf, 0x4fbf6a, 0xb866ff};
    const std::map<int, void (*)(Shapes&)> builders{{0, parcel},  {1, duckling}, {2, cactus}, {3, snowman},
                                                    {4, trophy},  {5, mushroom}, {6, rocket}, {8, pumpkin},
                                                    {9, bollard}, {17, pudding}, {23, crown}};
    Shapes model;
    if (builders.contains(number)) {
        // Number 20 is not in the table, so it becomes index 2 and a blue balloon. Number 7 gives
        // index -11, fails the range check and leaves the model empty.
        builders.at(number)(model);
    } else if (const int index = number - kFirstBalloon; index >= 0 && index < int(kBalloonColors.size())) {
        balloon(model, kBalloonColors[index]);
    }
    return model;
}

}  // namespace vant

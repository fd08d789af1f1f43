/*
 * Models the inventory items from simple solids and picks the one that belongs to an item kind.
 * Each function fills a Shapes and returns it by value, so nothing is shared between calls. Paint,
 * glow and the number of sides stay in force until they are set again, which makes the order of
 * the calls matter. Models rest at about y = 0, and thin details stand a millimetre or so proud of
 * the surface below, so that they are not hidden in it.
 */
#include "scenes/kit/items/item_models.h"

namespace vant {
namespace {

constexpr uint32_t kSteel = 0xb9c0c8;
constexpr uint32_t kDarkSteel = 0x555c66;
constexpr uint32_t kBrass = 0xe0b040;
constexpr uint32_t kPlastic = 0x24272d;
constexpr uint32_t kRed = 0xd0372c;
constexpr uint32_t kPaper = 0xeee9da;
// Solids are made upright. A quarter turn about z lays them along x with their top towards -x,
// which decides where the narrow end of a cone points.
constexpr Vec3 kAlongX{0, 0, 90};
constexpr Vec3 kAlongZ{90, 0, 0};

Shapes battery() {
    Shapes s;
    s.paint(kPlastic).cylinder({0, 0.06f, 0}, 0.05f, 0.12f, 0.005f);
    s.paint(0xd98632).cylinder({0, 0.15f, 0}, 0.05f, 0.06f, 0.005f);
    s.paint(kSteel).cylinder({0, 0.187f, 0}, 0.018f, 0.016f);
    s.glow(0x6cff7a);
    // The bars reach out to z 0.052, just past the casing's radius of 0.05, so only a thin front
    // shows.
    for (int bar = 0; bar < 3; ++bar) s.box({0, 0.03f + 0.03f * float(bar), 0.048f}, {0.036f, 0.018f, 0.008f});
    return s;
}

Shapes memoryStick() {
    Shapes s;
    s.paint(kRed).box({0.02f, 0.012f, 0}, {0.1f, 0.024f, 0.046f}, 0.007f);
    s.paint(kSteel).box({-0.048f, 0.012f, 0}, {0.04f, 0.013f, 0.032f});
    s.paint(kPlastic)
        .box({-0.052f, 0.019f, 0.008f}, {0.008f, 0.001f, 0.007f})
        .box({-0.052f, 0.019f, -0.008f}, {0.008f, 0.001f, 0.007f});
    s.glow(0x7dffb0).sphere({0.05f, 0.024f, 0}, 0.006f);
    return s;
}

Shapes coin() {
    Shapes s;
    s.sides(16).glow(0xc8901c).cylinder({0, 0.006f, 0}, 0.06f, 0.012f, 0.003f);
    // The inner ring stops at 290 degrees, which leaves a gap of 70 and makes it read as a letter
    // rather than a second rim.
    s.glow(0xffd75e)
        .torus({0, 0.012f, 0}, 0.052f, 0.005f)
        .torus({0, 0.012f, 0}, 0.028f, 0.004f, 290)
        .sphere({0, 0.011f, 0}, 0.009f);
    return s;
}

Shapes book() {
    Shapes s;
    // The pages run from 0.007 to 0.043 in height and so bite 0.001 into both covers. They end
    // 0.006 short of the covers on the side away from the spine.
    s.paint(kPaper).box({-0.004f, 0.025f, 0}, {0.16f, 0.036f, 0.22f});
    s.paint(0x6b1f2a).box({0, 0.004f, 0}, {0.18f, 0.008f, 0.24f}).box({0, 0.046f, 0}, {0.18f, 0.008f, 0.24f});
    // No paint is set here, so the spine takes the colour of the covers.
    s.box({0.086f, 0.025f, 0}, {0.012f, 0.05f, 0.24f}, 0.004f);
    s.paint(kBrass).box({0, 0.0505f, -0.07f}, {0.11f, 0.001f, 0.02f}).torus({0, 0.05f, 0.025f}, 0.035f, 0.003f);
    return s;
}

Shapes sprayCan() {
    Shapes s;
    s.paint(0xd94f9c).cylinder({0, 0.08f, 0}, 0.035f, 0.16f, 0.004f);
    s.paint(kPaper).cylinder({0, 0.08f, 0}, 0.036f, 0.05f);
    s.paint(kSteel).cone({0, 0.172f, 0}, 0.034f, 0.024f, 0.014f);
    s.paint(kPlastic).cylinder({0, 0.195f, 0}, 0.011f, 0.024f).box({0, 0.198f, 0.012f}, {0.006f, 0.006f, 0.01f});
    return s;
}

Shapes boltCutters() {
    Shapes s;
    s.mirrored([&] {
        s.paint(kRed).limb({0.015f, 0.016f, -0.1f}, {0.06f, 0.016f, 0.12f}, 0.011f, 0.011f);
        s.paint(kPlastic).limb({0.06f, 0.016f, 0.12f}, {0.078f, 0.016f, 0.23f}, 0.016f, 0.016f);
        // The outline begins on the centre line, so the blade and its mirror image meet there. The
        // turn of -90 points it towards -z, and the tips end at -0.23.
        s.paint(kSteel).extrude({{0, 0.016f, -0.1f}, {-90, 0, 0}},
                                {{0, 0}, {0.04f, 0}, {0.044f, 0.07f}, {0.016f, 0.13f}, {0.001f, 0.06f}}, 0.016f);
    });
    s.paint(kDarkSteel).box({0, 0.016f, -0.13f}, {0.075f, 0.024f, 0.024f}, 0.005f);
    return s;
}

Shapes crowbar() {
    Shapes s;
    s.sides(6).paint(kRed).tube(
        {{0, 0.014f, 0.24f}, {0, 0.014f, -0.2f}, {0.02f, 0.014f, -0.26f}, {0.065f, 0.014f, -0.275f}}, 0.014f);
    // The steel claw starts at exactly the point where the red bar ends, so the two tubes join.
    s.paint(kSteel).tube({{0.065f, 0.014f, -0.275f}, {0.1f, 0.014f, -0.25f}, {0.115f, 0.014f, -0.2f}}, 0.014f, 0.004f);
    s.tube({{0, 0.014f, 0.24f}, {-0.02f, 0.014f, 0.31f}}, 0.014f, 0.005f);
    return s;
}

Shapes weaponPart() {
    Shapes s;
    s.paint(kDarkSteel).box({0.06f, 0.045f, 0}, {0.12f, 0.09f, 0.08f}, 0.012f);
    // The barrel spans x from -0.14 to 0.02, which buries its last 0.02 in the block. The three
    // rings at -0.03, -0.065 and -0.1 all fall on the bare part.
    s.paint(kSteel).cylinder({{-0.06f, 0.05f, 0}, kAlongX}, 0.022f, 0.16f);
    s.paint(0xe08a28).box({0.06f, 0.092f, 0}, {0.08f, 0.012f, 0.05f}, 0.003f);
    s.glow(0x4fe3ff);
    for (int ring = 0; ring < 3; ++ring) s.torus({{-0.03f - 0.035f * float(ring), 0.05f, 0}, kAlongX}, 0.03f, 0.007f);
    return s;
}

Shapes keyboard() {
    Shapes s;
    s.paint(0xcfcab8).box({0, 0.01f, 0}, {0.4f, 0.02f, 0.15f}, 0.006f).paint(0x4a4d55);
    for (int row = 0; row < 3; ++row) {
        // Keys of 0.025 at steps of 0.031 leave gaps of 0.006. Twelve of them run from -0.17 to
        // 0.171, which keeps the rows centred on the board.
        for (int key = 0; key < 12; ++key)
            s.box({-0.17f + 0.031f * float(key), 0.024f, -0.048f + 0.031f * float(row)}, {0.025f, 0.01f, 0.025f});
    }
    s.box({0, 0.024f, 0.047f}, {0.19f, 0.01f, 0.025f});
    return s;
}

Shapes screwdriver() {
    Shapes s;
    s.sides(6).paint(0xf2c12e).capsule({{0.07f, 0.02f, 0}, kAlongX}, 0.02f, 0.12f);
    s.paint(kPlastic).cylinder({{0.06f, 0.02f, 0}, kAlongX}, 0.021f, 0.035f);
    s.paint(kSteel)
        .cylinder({{-0.05f, 0.02f, 0}, kAlongX}, 0.006f, 0.13f)
        .box({-0.125f, 0.02f, 0}, {0.026f, 0.004f, 0.016f});
    return s;
}

Shapes laserCutter() {
    Shapes s;
    s.paint(0xe7e9ec).capsule({{0.03f, 0.03f, 0}, kAlongX}, 0.03f, 0.18f);
    s.paint(kPlastic).box({{0.07f, 0.025f, 0.055f}, {0, 15, 0}}, {0.04f, 0.032f, 0.1f}, 0.008f);
    // The cone narrows towards -x and ends at -0.11, where the glowing tip at -0.113 covers its
    // end.
    s.paint(kDarkSteel).cone({{-0.08f, 0.03f, 0}, kAlongX}, 0.024f, 0.06f, 0.008f);
    s.glow(0xff3b30).sphere({-0.113f, 0.03f, 0}, 0.01f).torus({{0, 0.03f, 0}, kAlongX}, 0.03f, 0.004f);
    return s;
}

Shapes plutonium() {
    Shapes s;
    s.glow(0x8dff3a).cylinder({0, 0.11f, 0}, 0.035f, 0.16f);
    s.paint(0xe2bf2a).cylinder({0, 0.018f, 0}, 0.058f, 0.036f, 0.008f).cylinder({0, 0.202f, 0}, 0.058f, 0.036f, 0.008f);
    s.paint(kDarkSteel).sides(6);
    // The rods stand at 0.047 from the middle, outside the core's 0.035 and inside the caps'
    // 0.058. The caps cover both ends of each.
    for (int rod = 0; rod < 4; ++rod)
        s.cylinder(euler(0, 45 + 90 * float(rod), 0) * Vec3(0, 0.11f, 0.047f), 0.006f, 0.16f);
    return s;
}

Shapes bombPart() {
    Shapes s;
    s.paint(0x1f6b3c).box({0, 0.006f, 0}, {0.2f, 0.012f, 0.14f});
    s.paint(kRed).cylinder({{0, 0.034f, 0.04f}, kAlongX}, 0.022f, 0.17f, 0.004f);
    s.paint(kPlastic).box({-0.03f, 0.024f, -0.03f}, {0.09f, 0.024f, 0.05f});
    s.glow(0xff5a3c).box({-0.03f, 0.037f, -0.03f}, {0.07f, 0.002f, 0.03f});
    s.sides(5).paint(0xf2c12e).tube({{0.015f, 0.025f, -0.03f}, {0.06f, 0.05f, -0.03f}, {0.085f, 0.04f, 0.03f}}, 0.004f);
    return s;
}

Shapes bomb() {
    Shapes s;
    s.paint(kRed);
    // Each pair is a stick's place across the bundle and its height. Neighbours are 0.06 apart,
    // twice the radius, and the upper two rest in the hollows: 0.03 across and 0.052 up is also
    // about 0.06.
    for (const Vec2& stick :
         {Vec2(-0.06f, 0.03f), Vec2(0, 0.03f), Vec2(0.06f, 0.03f), Vec2(-0.03f, 0.082f), Vec2(0.03f, 0.082f)}) {
        s.cylinder({{0, stick.y, stick.x}, kAlongX}, 0.03f, 0.32f, 0.005f);
    }
    s.paint(kPlastic).mirrored([&] { s.taperedBox({0.1f, 0.058f, 0}, {0.03f, 0.116f, 0.2f}, {0.03f, 0.115f}, 0.01f); });
    s.paint(kDarkSteel).box({0, 0.125f, 0}, {0.14f, 0.036f, 0.09f}, 0.006f);
    s.glow(0xff4030);
    // The four digits run from -0.042 to 0.042, so they are centred on the case. A fifth would
    // need a new start value.
    for (int digit = 0; digit < 4; ++digit)
        s.box({-0.042f + 0.028f * float(digit), 0.144f, 0}, {0.018f, 0.002f, 0.04f});
    s.sides(5).paint(0x3d7be0).tube(
        {{0.07f, 0.125f, 0}, {0.14f, 0.16f, 0}, {0.18f, 0.11f, 0.02f}, {0.16f, 0.08f, 0.03f}}, 0.004f);
    return s;
}

Shapes padlock(uint32_t color) {
    Shapes s;
    s.paint(color).box({0, 0.04f, 0}, {0.1f, 0.08f, 0.04f}, 0.008f);
    // The ring is stood upright with its centre just above the body, so the lower half is hidden
    // inside and the rest forms the shackle.
    s.paint(kSteel).torus({{0, 0.085f, 0}, kAlongZ}, 0.032f, 0.008f);
    s.paint(kPlastic).box({0, 0.036f, 0.02f}, {0.01f, 0.03f, 0.002f});
    return s;
}

Shapes carKey() {
    Shapes s;
    s.paint(kPlastic).box({0.04f, 0.011f, 0}, {0.085f, 0.022f, 0.056f}, 0.009f);
    s.paint(kSteel).box({-0.04f, 0.011f, 0}, {0.085f, 0.005f, 0.016f}).torus({0.1f, 0.008f, 0}, 0.022f, 0.003f);
    s.glow(0xff5040)
        .cylinder({0.055f, 0.022f, 0}, 0.01f, 0.003f)
        .glow(0xdfe6ee)
        .cylinder({0.025f, 0.022f, 0}, 0.01f, 0.003f);
    return s;
}

Shapes photograph(uint32_t backdrop) {
    Shapes s;
    s.paint(kPaper).box({0, 0.002f, 0}, {0.14f, 0.004f, 0.17f});
    // Shifting the picture by -0.013 leaves a border of 0.012 at one end and 0.038 at the other,
    // like an instant print.
    s.paint(backdrop).box({0, 0.004f, -0.013f}, {0.12f, 0.001f, 0.12f});
    // Mirroring makes two people here, not two halves of one: the head is 0.02 from the centre
    // with a radius of 0.017, so the pair stay apart.
    s.paint(0x1a1a22).mirrored([&] {
        s.cylinder({0.02f, 0.005f, -0.025f}, 0.017f, 0.001f).box({0.027f, 0.005f, 0.02f}, {0.042f, 0.001f, 0.052f});
    });
    return s;
}

/// A flat gem with that many corners, in a brass setting.
Shapes token(int corners, uint32_t color, float stretch = 1) {
    Shapes s;
    // The number of sides gives the outline, so 4 makes a rhombus and 16 passes for a circle.
    // Stretch acts on z alone: 1.4 makes a setting 0.07 in radius reach 0.098.
    s.sides(corners).faceted().paint(kBrass).cylinder({{0, 0.008f, 0}, {}, {1, 1, stretch}}, 0.07f, 0.016f);
    s.glow(color).cone({{0, 0.026f, 0}, {}, {1, 1, stretch}}, 0.056f, 0.02f, 0.03f);
    return s;
}

Shapes diamond() {
    Shapes s;
    s.sides(8).faceted().glow(0x3fa9d6).lathe({}, {{0, 0}, {0.07f, 0.08f}});
    // The upper part starts from the rim where the lower one ended, so the two colours meet
    // without a gap. It then narrows to a flat top.
    s.glow(0xa8ecff).lathe({}, {{0.07f, 0.08f}, {0.042f, 0.115f}, {0, 0.115f}});
    return s;
}

}  // namespace

Shapes keyModel(uint32_t metal, uint32_t tag) {
    Shapes s;
    s.paint(metal).torus({0.04f, 0.008f, 0}, 0.026f, 0.008f).cylinder({{-0.035f, 0.008f, 0}, kAlongX}, 0.007f, 0.105f);
    s.box({-0.08f, 0.008f, 0.016f}, {0.013f, 0.007f, 0.028f}).box({-0.057f, 0.008f, 0.013f}, {0.011f, 0.007f, 0.02f});
    // Several keys differ only in this tag, so its colour has to be distinct for each key of the
    // same metal.
    s.glow(tag).box({{0.088f, 0.005f, 0.025f}, {0, -35, 0}}, {0.06f, 0.008f, 0.034f}, 0.003f);
    return s;
}

Shapes cardModel(uint32_t color) {
    Shapes s;
    s.paint(kPaper).box({0, 0.003f, 0}, {0.15f, 0.006f, 0.1f}, 0.002f);
    // Details are stacked in thin layers: the stripe and portrait reach 0.0067, and the figure on
    // the portrait 0.0075. Equal heights would make the surfaces flicker against each other.
    s.glow(color).box({0, 0.0062f, -0.034f}, {0.146f, 0.001f, 0.026f});
    s.paint(0x8fa3b8).box({0.045f, 0.0062f, 0.014f}, {0.04f, 0.001f, 0.05f});
    s.paint(kPlastic)
        .cylinder({0.045f, 0.007f, 0.006f}, 0.01f, 0.001f)
        .box({0.045f, 0.007f, 0.029f}, {0.03f, 0.001f, 0.019f});
    for (int line = 0; line < 3; ++line)
        s.box({-0.025f, 0.0062f, -0.003f + 0.016f * float(line)}, {0.07f, 0.001f, 0.005f});
    return s;
}

Shapes itemModel(eInventoryItems kind) {
    using enum eInventoryItems;
    switch (kind) {
        case KEYCARD: return cardModel(0x2f7fe0);
        case BATTERY: return battery();
        case USBKEY: return memoryStick();
        case MONEDA: return coin();
        case LIBRO: return book();
        case KEY1: return keyModel(kSteel, 0xd8362b);
        case KEY2: return keyModel(kSteel, 0x2f7fe0);
        case KEY3: return keyModel(kSteel, 0x35b558);
        case SPRAY: return sprayCan();
        case CIZALLA: return boltCutters();
        case PALANCA: return crowbar();
        case LLAVEOFI: return keyModel(kBrass, 0xe8e2cf);
        case PARTEARMA: return weaponPart();
        case TECLADO: return keyboard();
        case KEYALMACEN: return keyModel(kBrass, 0xe8842a);
        case DESTORNILLA: return screwdriver();
        case CUTLASER: return laserCutter();
        case PLUTON: return plutonium();
        case BOMBPART: return bombPart();
        case SUPERBOMB: return bomb();
        case NOUSABLE: return padlock(kDarkSteel);
        case KEYCOCHE: return carKey();
        case SIEMPREBLOCK: return padlock(kBrass);
        case KEYREUNION: return keyModel(kBrass, 0x9a55d6);
        case PHOTOS: return photograph(0x7f93a3);
        case PHOTOOK: return photograph(0xd9758f);
        case Rombo: return token(4, 0xe04848, 1.4f);
        case Diamante: return diamond();
        case Circule: return token(16, 0x4fd870);
        case KeyRomba: return keyModel(kDarkSteel, 0x35d6d0);
    }
    // A kind without a case above yields an empty model, not an error, so a new kind stays
    // invisible until it is given one.
    return {};
}

}  // namespace vant

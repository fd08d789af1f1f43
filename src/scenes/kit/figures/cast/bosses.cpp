/*
 * Describes three characters as data: a look, a manner of moving and, for the office boss, a thing
 * to hold. Nothing is drawn while a role is being made. The details and the prop are callbacks
 * that receive the mannequin or an empty model later and add shapes to its named parts. Shapes
 * painted on a part such as "Jaw" belong to that part, so the choice of name decides what they
 * move with.
 */
#include "scenes/kit/figures/cast/role.h"

namespace vant {
namespace {

constexpr uint32_t kGold = 0xc9a13b;
// A quarter turn about X, which swings a shape's top from +Y to +Z.
constexpr Vec3 kTopForward{90, 0, 0};

/// The creases of a face that has scowled for years.
void addCreases(Mannequin& mannequin, uint32_t skin) {
    // The colour is derived from the skin, so the lines suit the grey lord as well as the boss.
    Shapes& face = mannequin.figure.on("Face").paint(shaded(skin, 0.68f));
    const Form& skull = mannequin.skull;
    // Strokes are given for one side and mirrored to the other. Those that start at x = 0 meet in
    // the middle and read as one line across the forehead.
    face.mirrored([&] {
        skull.stroke(face, {{0.005f, 0.104f}, {0.007f, 0.125f}, {0.011f, 0.136f}}, 0.002f, 0.001f);
        skull.stroke(face, {{0.02f, 0.056f}, {0.038f, 0.053f}, {0.054f, 0.05f}, {0.063f, 0.04f}}, 0.0022f, 0.001f);
        skull.stroke(face, {{0, 0.143f}, {0.022f, 0.148f}, {0.044f, 0.146f}}, 0.0016f, 0.001f);
        skull.stroke(face, {{0, 0.157f}, {0.018f, 0.16f}, {0.036f, 0.158f}}, 0.0016f, 0.001f);
    });
}

}  // namespace

Role officeBoss() {
    Role boss;
    // Fields that are left out keep their defaults. Designated initialisers must follow the order
    // in which the fields are declared, or this does not compile.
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
    // Set after the look, because assigning the whole look would wipe it out. The skin is captured
    // by value: the callback outlives this function, whose local role it would otherwise point
    // into.
    boss.look.details = [skin = boss.look.face.skin](Mannequin& mannequin) {
        addCreases(mannequin, skin);

        // The torso's form gives the patch its curve, but it is painted on the hips and goes with
        // them. Its red is that of the tie.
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
    // The cup is modelled upright, and the group then tips it, so its parts can be measured along
    // its own axis.
    boss.prop = [](Shapes& cup) {
        cup.group({{-0.018f, -0.012f, 0.035f}, kTopForward}, [&] {
            cup.paint(0xf0ece2).cylinder({}, 0.036f, 0.085f, 0.005f);
            // The band is 0.8 mm wider in radius than the cup. At the same radius the two surfaces
            // would flicker through each other.
            cup.paint(0xb3141c).cylinder({}, 0.0368f, 0.025f);
            cup.paint(0x2e1a0e).cylinder({0, 0.042f, 0}, 0.03f, 0.003f);
        });
    };
    return boss;
}

// A tall, narrow counterpart to the boss: longer legs, a waist of 0.82 against 1.3, and a slight
// backward lean where the boss hunches.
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
    // As with the boss, this follows the look and copies the skin. It adds the hat, eyeglass,
    // beard, collar and shoulder pieces.
    lord.look.details = [skin = lord.look.face.skin](Mannequin& mannequin) {
        addCreases(mannequin, skin);
        Shapes& face = mannequin.figure.on("Face");
        // The group tilts the hat a little and stretches it front to back by 1.18, so the round
        // brim of 0.135 reaches about 0.159 that way and fits a head deeper than it is wide.
        face.group({{0, 0.162f, -0.004f}, {-5, 0, 4}, {1, 1, 1.18f}}, [&] {
            // The profile is pairs of radius and height, turned about the axis: out along the
            // brim, back in to 0.082, up a crown that widens to 0.094, and closed at the top.
            face.paint(0x17141c).lathe(
                {}, {{0, 0}, {0.135f, 0.004f}, {0.135f, 0.012f}, {0.082f, 0.012f}, {0.094f, 0.17f}, {0, 0.17f}});
            // The ribbon widens from 0.084 to 0.087 with the crown, and stays just outside it so
            // as not to sink in.
            face.paint(0x7d1f3c).cone({0, 0.03f, 0}, 0.084f, 0.036f, 0.087f);
        });
        // One eye only, hence no mirroring. The 90 degrees stand the ring upright, and the 12 turn
        // it with the curve of the face.
        face.paint(kGold).sides(10).torus({{kRightEye, 0.106f}, {90, 12, 0}}, 0.023f, 0.0028f);
        // The beard hangs on the jaw, so it follows the mouth when that opens. It thins from 0.018
        // to 0.002 and has the colour of the hair.
        mannequin.figure.on("Jaw").paint(0xe6e4de).sides(5).tube(
            {{0, -0.012f, 0.092f}, {0, -0.05f, 0.1f}, {0, -0.095f, 0.115f}}, 0.018f, 0.002f);

        // Row 0 is the collar's lower edge, close to the neck, and row 1 the upper edge, which
        // stands higher and wider. Both get a point at each angle, so they stay equal in length.
        std::vector<std::vector<Vec3>> collar(2);
        // Angle 0 is straight ahead. Steps of 23 from 65 to 295 give 11 points round the back, and
        // the 130 degrees left over are the opening at the front. The last step lands exactly on
        // 295, so another step size may leave the collar lopsided.
        for (float angle = 65; angle <= 295; angle += 23) {
            collar[0].push_back(euler(0, angle, 0) * Vec3(0, 0.37f, 0.095f));
            collar[1].push_back(euler(0, angle, 0) * Vec3(0, 0.56f, 0.185f));
        }
        Shapes& chest = mannequin.figure.on("Chest");
        // Both lofts span the same two rows and differ only in colour and in the point passed with
        // them, so a change to the rows reshapes the dark and the red side together.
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

// A small, big-headed creature: legs at 0.42 against a head at 1.5. Its tempo of 1.9 is about
// twice that of the two bosses, which makes it scurry.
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
    // Nothing is captured, as the horns take no colour from the look.
    imp.look.details = [](Mannequin& mannequin) {
        Shapes& horns = mannequin.figure.on("Face").paint(0xcfc6b0).sides(5);
        horns.mirrored([&] {
            // Each horn bends outwards to x = 0.065, then back in to 0.06 at the tip, while it
            // tapers from 0.02 almost to a point.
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

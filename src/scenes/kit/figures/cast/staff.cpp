/*
 * Describes the office workers, the secretary and the two parents as Roles. The women share one
 * set of proportions and, like the common light walk, take it as a whole and then change single
 * fields. Workers are made in two steps: workerWithoutPass() picks the look and manner for the
 * Character, and worker() then adds what all of them have in common. The parents and the secretary
 * skip that second step and so wear no pass.
 */
#include "scenes/kit/figures/cast/role.h"

namespace vant {
namespace {

// Shared by the analyst, designer, secretary and mother, so a change here alters all four, apart
// from the fields that the last two set again.
constexpr Physique kWoman{.legs = 0.97f,
                          .torso = 0.92f,
                          .arms = 0.93f,
                          .shoulders = 0.86f,
                          .waist = 0.78f,
                          .hips = 1,
                          .limbs = 0.82f,
                          .head = 1.08f,
                          .hands = 0.92f,
                          .bust = 0.03f};
constexpr Manner kLightStep{
    .stance = -0.025f, .stride = 0.88f, .tempo = 1.12f, .armSwing = 0.8f, .waddle = 0.5f, .hipSway = 5};

/// The pass that everybody on the staff wears.
void addLanyard(Mannequin& mannequin, float tall) {
    // The strap's ends and the card's top scale with the torso, but the card keeps its height of
    // 0.07. With kWoman's 0.92 the strap runs from 0.276 up to about 0.497 and the card hangs from
    // 0.276 down to 0.206.
    Shapes& chest = mannequin.figure.on("Hips");
    const Form& torso = mannequin.torso;
    chest.paint(0x6f3fb5).mirrored([&] {
        // Each half starts at the centre line and moves outwards to 0.06 at the top, so the
        // mirrored pair forms a V that meets at the card.
        torso.patch(chest, {{0.3f * tall, 0, 0.009f}, {0.54f * tall, 0.06f, 0.069f}}, 0.011f);
    });
    // Strap, card and stripe are lifted 0.011, 0.012 and 0.014 in turn. Equal lifts would put
    // their surfaces in the same place where they overlap.
    torso.patch(chest.paint(0xcfc0ea), {{0.3f * tall - 0.07f, -0.026f, 0.026f}, {0.3f * tall, -0.026f, 0.026f}},
                0.012f);
    torso.patch(chest.paint(0x6f3fb5),
                {{0.3f * tall - 0.04f, -0.014f, 0.014f}, {0.3f * tall - 0.012f, -0.014f, 0.014f}}, 0.014f);
}

// Each case returns a Role from its look and manner alone, so prop, mask and details stay empty
// and showsProp stays false. Fields that are not named keep their defaults.
Role workerWithoutPass(Character who) {
    switch (who) {
        case Character::Accountant:
            return {{.physique = {.legs = 0.94f, .waist = 1.2f, .hips = 1.1f, .belly = 0.04f},
                     .face = {.skin = 0xe3b598,
                              .scowl = -8,
                              .nose = 1.2f,
                              .jaw = 1.1f,
                              .hair = Hair::Fringe,
                              .hairColor = 0x8c8a86,
                              .moustache = true,
                              .glasses = 0x3a2a1e},
                     .clothes = {.top = Top::Waistcoat, .color = 0x6e5237, .tie = 0x2f5d3a, .trousers = 0x4a4238}},
                    {.hunch = 10, .stride = 0.85f, .waddle = 3}};
        case Character::Intern:
            return {{.physique = {.legs = 1.02f, .shoulders = 0.92f, .waist = 0.88f, .hips = 0.92f, .limbs = 0.88f},
                     .face = {.skin = 0xefc3a4,
                              .iris = 0x3f7a4a,
                              .eyeSize = 1.12f,
                              .scowl = -10,
                              .nose = 0.9f,
                              .jaw = 0.92f,
                              .hair = Hair::Curly,
                              .hairColor = 0xa8501f},
                     .clothes = {.top = Top::Plain, .color = 0x3f7d5c, .trousers = 0x33486b, .shoes = 0xd9d6cf}},
                    {.hunch = 6, .tempo = 1.15f, .armSwing = 1.2f}};
        case Character::Analyst:
            return {{.physique = kWoman,
                     .face = {.skin = 0xe2b993,
                              .eyeSize = 1.05f,
                              .brows = 0.7f,
                              .nose = 0.75f,
                              .jaw = 0.9f,
                              .lipstick = 0xb5605c,
                              .hair = Hair::Bob,
                              .hairColor = 0x191517},
                     .clothes = {.color = 0xd8b440, .trousers = 0x2d3340, .skirt = 0.42f}},
                    kLightStep};
        case Character::Designer:
            return {{.physique = kWoman,
                     .face = {.skin = 0x8a5a3e,
                              .eyeSize = 1.1f,
                              .brows = 0.7f,
                              .nose = 0.85f,
                              .jaw = 0.92f,
                              .smile = 2,
                              .lipstick = 0x7c2f38,
                              .hair = Hair::Ponytail,
                              .hairColor = 0x221713},
                     .clothes = {.top = Top::Plain, .color = 0xc4574a, .trousers = 0x23252b}},
                    kLightStep};
        case Character::Manager:
            return {{.physique = {.shoulders = 1.1f, .limbs = 1.05f},
                     .face = {.skin = 0x7a4f38, .scowl = 4, .jaw = 1.08f, .hairColor = 0x17120f, .beard = 0.012f},
                     .clothes = {.top = Top::Jacket, .color = 0x6a7280, .tie = 0x2a5c9c, .trousers = 0x5b626e}},
                    {.hunch = -2}};
        // Covers the clerk and also any Character without a case of its own: a new kind of worker
        // looks like the clerk until it gets one.
        default:
            return {{.face = {.iris = 0x41678f, .scowl = -4, .hair = Hair::Swept, .hairColor = 0x54381f},
                     .clothes = {.color = 0xdfe5ea, .tie = 0x2c4a7c, .belt = 0x2a1d14}},
                    {.hunch = 4}};
    }
}

}  // namespace

Role worker(Character who) {
    Role worker = workerWithoutPass(who);
    // Set after the choice of worker, so it replaces any sunken value given in a case above.
    worker.look.face.sunken = 0.22f;
    // This assigns the callback and does not extend one, so details set in workerWithoutPass()
    // would be lost. The torso scale is copied because the local worker does not outlive the call.
    worker.look.details = [tall = worker.look.physique.torso](Mannequin& mannequin) { addLanyard(mannequin, tall); };
    return worker;
}

Role secretary() {
    Role secretary;
    secretary.look = {
        .physique = kWoman,
        .face = {.skin = 0xe8c4ae,
                 .iris = 0x3f8f6a,
                 .eyeSize = 1.08f,
                 .scowl = 15,
                 .sunken = 0.35f,
                 .brows = 0.75f,
                 .nose = 0.85f,
                 .jaw = 0.86f,
                 .mouth = 1.05f,
                 .smile = -2,
                 .lipstick = 0xb80f28,
                 .hair = Hair::Bun,
                 .hairColor = 0x6e2414,
                 .glasses = 0x1a1416},
        .clothes = {.top = Top::Jacket, .color = 0x8c1d3c, .trousers = 0x25222a, .shoes = 0xa3122a, .skirt = 0.42f},
    };
    // The proportions were taken over whole from kWoman, so a single field can only be changed
    // afterwards. This raises the legs from 0.97 to 1.06.
    secretary.look.physique.legs = 1.06f;
    secretary.look.details = [](Mannequin& mannequin) {
        Shapes& face = mannequin.figure.on("Face");
        // A thin stick that slants up from one side to the other behind the head, at the height of
        // the bun.
        face.paint(0xe0b63a).sides(4).tube({{-0.09f, 0.21f, -0.07f}, {0.09f, 0.27f, -0.07f}}, 0.005f);
        face.paint(0xf4f0e6).sides(6).mirrored([&] { face.sphere({0.083f, 0.045f, 0.004f}, 0.009f); });
    };
    // Copies the entire manner, so it must come before the single changes below or it would wipe
    // them out. They raise the sway of the hips from 5 to 8.
    secretary.manner = kLightStep;
    secretary.manner.hunch = -5;
    secretary.manner.hipSway = 8;
    secretary.manner.attack = Attack::Spray;
    secretary.prop = [](Shapes& can) {
        // The can is modelled upright along Y, and the turn of 90 degrees about X brings its
        // nozzle to +Z, the direction that Role expects as the top of a prop. Unlike the hammer,
        // it leaves showsProp at false.
        can.group({{0, 0, 0.02f}, {90, 0, 0}}, [&] {
            can.paint(0xe0489a).sides(8).cylinder({}, 0.028f, 0.15f, 0.006f);
            // The nozzle spans 0.07 to 0.1 and the can ends at 0.075, so the two overlap slightly
            // and leave no gap.
            can.paint(0xf1f1ee).cylinder({0, 0.085f, 0}, 0.012f, 0.03f);
        });
    };
    return secretary;
}

Role father() {
    return {
        {.physique = {.shoulders = 1.08f, .waist = 1.22f, .hips = 1.08f, .limbs = 1.08f, .belly = 0.05f},
         .face = {.skin = 0xd9a585,
                  .scowl = 6,
                  .sunken = 0.3f,
                  .brows = 1.5f,
                  .nose = 1.2f,
                  .jaw = 1.12f,
                  .hair = Hair::Swept,
                  .hairColor = 0x77736e,
                  .beard = 0.025f,
                  .glasses = 0x2a2622},
         .clothes =
             {.top = Top::Waistcoat, .color = 0x7c3b2a, .shirt = 0xb9c7cf, .trousers = 0x6b5f48, .shoes = 0x4b3220}},
        {.hunch = 8, .stride = 0.9f, .tempo = 0.9f, .waddle = 3}};
}

Role mother() {
    // Kept in a local, where father() returns its Role directly, because two of kWoman's
    // proportions are changed afterwards: a fuller waist, 0.92 for 0.78, and shorter legs, 0.93
    // for 0.97.
    Role mother{
        {.physique = kWoman,
         .face = {.skin = 0xe6b99c,
                  .iris = 0x41678f,
                  .scowl = -9,
                  .sunken = 0.25f,
                  .brows = 0.75f,
                  .nose = 0.85f,
                  .jaw = 0.95f,
                  .smile = 2,
                  .lipstick = 0xb5605c,
                  .hair = Hair::Long,
                  .hairColor = 0xb08d55},
         .clothes = {.top = Top::Jacket, .color = 0x4f8a8c, .trousers = 0x5a4668, .shoes = 0x4b3220, .skirt = 0.46f}},
        kLightStep};
    mother.look.physique.waist = 0.92f;
    mother.look.physique.legs = 0.93f;
    return mother;
}

}  // namespace vant

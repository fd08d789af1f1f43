/*
 * Adds the clips of a figure that comes to harm: loops for being stunned, burning and shocked,
 * then a death, a slip and getting up. The loops skip `alive`, so they have no breath or blink.
 * The falls are keyed postures, several of them built on one another, so a change to one carries
 * over to those that start from it.
 */
#include "scenes/kit/figures/motion/repertoire.h"

namespace vant {
namespace {

constexpr Vec3 kElbowOut{1, -0.4f, 0};

Posture onHisBack(const Physique& physique) {
    Posture lying;
    // Undoes what hipsOf does later, which is to multiply by `legs` and add the hip height, so the
    // hips lie 0.125 metres up on any physique. With 0.9 for both this gives -0.861, and -0.861 *
    // 0.9 + 0.9 = 0.125.
    lying.hips = {0, (0.125f - physique.hipHeight()) / physique.legs, -0.2f};
    lying.pelvis.x = -88;
    lying.head = {-4, 30, 0};
    lying.eyes = 0;
    lying.jaw = 0.4f;
    lying.rightLeg = {.foot = {0.14f, 0, 0.64f}, .pitch = -60, .splay = 25};
    lying.leftLeg = {.foot = {0.06f, 0, 0.5f}, .pitch = -35, .splay = 25};
    // Hands are placed along the figure's axes and do not tip over with the pelvis, so -Y is still
    // towards the floor.
    lying.right = {.hand = {0.8f, -0.15f, 0.35f}, .elbow = {0.3f, 0, -1}};
    lying.left = {.hand = {0.6f, -0.15f, -0.45f}, .elbow = {1, 0, 0.5f}};
    return lying;
}

void addSuffering(Repertoire& repertoire) {
    repertoire.loop("stunned", 2, [&](float time) {
        Posture posture = repertoire.stand;
        posture.hips += Vec3(0.06f * swing(time, 2), -0.1f, 0.05f * swing(time, 2, 0.25f));
        posture.chest += Vec3(16 + 8 * swing(time, 2, 0.35f), 0, -10 * swing(time, 2, 0.1f));
        posture.head = {8 + 12 * swing(time, 1, 0.25f), 0, 16 * swing(time, 1)};
        posture.bothLegs({.foot = {0.09f, 0, 0}, .splay = -8});
        posture.right = {.hand = {-0.08f, 0.24f, 0.36f}, .elbow = kElbowOut, .wrist = -20, .grip = 0.1f};
        posture.left = {.hand = {0.2f + 0.1f * swing(time, 2, 0.3f), -0.95f, 0.1f}};
        posture.eyes = 0.35f;
        posture.jaw = 0.5f;
        posture.frown = -18;
        return posture;
    });
    repertoire.loop("burn", 1.2f, [&](float time) {
        Posture posture = repertoire.stand;
        const float hop = swing(time, 0.6f);
        posture.chest = {-6 + 12 * swing(time, 0.6f, 0.2f), 24 * swing(time, 1.2f), 8 * hop};
        posture.head = {-18, 24 * swing(time, 0.4f), 0};
        // One sine drives both feet: its positive half lifts the right and its negative half the
        // left, so they never leave the ground together. The right peaks at 0.15 seconds and the
        // left at 0.45.
        posture.rightLeg.foot.y = 0.22f * std::max(hop, 0.0f);
        posture.leftLeg.foot.y = 0.22f * std::max(-hop, 0.0f);
        posture.right = {.hand = {0.45f, 0.35f + 0.45f * swing(time, 0.4f), 0.35f}, .elbow = kElbowOut, .grip = 0};
        posture.left = {.hand = {0.45f, 0.35f - 0.45f * swing(time, 0.4f), 0.35f}, .elbow = kElbowOut, .grip = 0};
        posture.jaw = 1.5f;
        posture.frown = -22;
        return posture;
    });
    repertoire.loop("shocked", 0.8f, [&](float time) {
        Posture posture = repertoire.stand;
        // The shaking mixes 6, 5 and 4 rounds per loop, which looks irregular and still closes
        // after 0.8 seconds.
        const float jolt = swing(time, 0.8f / 6);
        posture.chest = {-14 + 4 * jolt, 0, 4 * swing(time, 0.16f)};
        posture.head = {-16, 8 * jolt, 6 * swing(time, 0.2f)};
        posture.bothLegs({.foot = {0.08f, 0.06f, 0}, .pitch = 24});
        posture.bothArms({.hand = {0.75f, -0.5f + 0.07f * jolt, 0.1f}, .wrist = 45, .grip = 0});
        posture.jaw = 1 + 0.3f * jolt;
        posture.eyes = 1.5f;
        return posture;
    });
}

void addFalls(Repertoire& repertoire) {
    const Posture& stand = repertoire.stand;
    const Posture lying = onHisBack(repertoire.physique());
    const Posture reeling = repertoire.posed([](Posture& posture) {
        posture.hips += Vec3(0, -0.1f, -0.1f);
        posture.chest.x = -22;
        posture.head.x = -22;
        posture.bothArms({.hand = {0.55f, 0.25f, 0.5f}, .elbow = kElbowOut, .grip = 0});
        posture.jaw = 0.9f;
        posture.frown = -20;
    });
    const Posture buckling = Repertoire::posed(reeling, [](Posture& posture) {
        posture.hips = {0, -0.5f, -0.22f};
        posture.pelvis.x = -30;
        posture.chest.x = 12;
        posture.bothLegs({.foot = {0.06f, 0, 0.2f}});
    });
    // The last stretch to the ground is linear, so the body does not slow down before it lands at
    // 1. The second `lying` keeps it still until the clip ends at 1.4.
    repertoire
        .once("die", {{0, stand},
                      {0.3f, reeling, Ease::Out},
                      {0.7f, buckling, Ease::In},
                      {1, lying, Ease::Linear},
                      {1.4f, lying}})
        .at(1, "land");

    const Posture skidding = Repertoire::posed(reeling, [](Posture& posture) {
        posture.rightLeg = {.foot = {0.05f, 0.4f, 0.62f}, .pitch = -60};
    });
    const Posture crouching = repertoire.posed([](Posture& posture) {
        posture.hips = {0, -0.52f, -0.14f};
        posture.pelvis.x = posture.chest.x = 24;
        posture.head.x = 5;
        posture.bothLegs({.foot = {0.08f, 0, 0}, .splay = 22});
        posture.bothArms({.hand = {0.2f, -0.9f, 0.3f}, .twist = 60, .wrist = 40});
    });
    repertoire.once("slip",
                    {{0, stand}, {0.25f, skidding, Ease::Out}, {0.6f, reeling}, {0.9f, crouching}, {1.5f, stand}});

    // The hips stay where they lay, as only the turns, the eyes and the limbs change.
    const Posture sitting = Repertoire::posed(lying, [](Posture& posture) {
        posture.pelvis.x = -10;
        posture.chest.x = 25;
        posture.head = {20, 0, 0};
        posture.eyes = 1;
        posture.bothLegs({.foot = {0.08f, 0, 0.25f}, .splay = 20});
        posture.bothArms({.hand = {0.3f, -0.85f, -0.3f}, .wrist = 60});
    });
    // There is no key at 0, and `through` gives the first posture to all earlier times, so the
    // clip is already sitting from 0 to 0.4.
    repertoire.once("get up", {{0.4f, sitting}, {0.85f, crouching}, {1.4f, stand}});
}

}  // namespace

void addMishaps(Repertoire& repertoire) {
    addSuffering(repertoire);
    addFalls(repertoire);
}

}  // namespace vant

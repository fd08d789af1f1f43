/*
 * Registers the motions of a seated figure as loops, plus one that plays once and gets it to its
 * feet. Each loop starts from the same seated posture: addSeatedLoop copies it for the time asked
 * for, lets the motion's own function change the copy, then passes the result through the
 * repertoire's alive. A motion therefore states only how it differs from plain sitting, and no
 * change carries over from one moment to the next.
 */
#include "scenes/kit/figures/motion/repertoire.h"

namespace vant {
namespace {

constexpr Posture::Arm kOnLap{.hand = {-0.08f, -0.7f, 0.42f}, .twist = 70, .wrist = 15};
constexpr Posture::Arm kOnKeys{
    .hand = {-0.12f, -0.38f, 0.66f}, .elbow = {0.5f, -1, -0.4f}, .twist = 75, .wrist = -5, .grip = 0.25f};

Posture seatedPosture() {
    Posture seated;
    seated.seated = 1;
    seated.hips.z = -0.04f;
    seated.chest.x = 5;
    seated.bothLegs({.foot = {0.04f, 0, 0.38f}});
    seated.bothArms(kOnLap);
    return seated;
}

void addSeatedLoop(Repertoire& repertoire, std::string name, float seconds,
                   const std::function<void(Posture&, float)>& change) {
    const Posture seated = seatedPosture();
    // The lambda borrows the arguments and the local posture by reference, so it can only be
    // called until addSeatedLoop returns.
    repertoire.loop(std::move(name), seconds, [&](float time) {
        Posture posture = seated;
        change(posture, time);
        return repertoire.alive(posture, time, seconds);
    });
}

void addDeskWork(Repertoire& repertoire) {
    // In each of these loops the second argument of swing goes into the length a whole number of
    // times, here 3 / 0.3 = 10 and 3 / 0.25 = 12. Keep that when changing a length, so that the
    // end meets the start.
    addSeatedLoop(repertoire, "type", 3, [](Posture& posture, float time) {
        posture.chest.x = 12;
        posture.head = {-3 + 3 * swing(time, 3), 6 * swing(time, 1.5f), 0};
        posture.bothArms(kOnKeys);
        posture.right.hand += Vec3(0.04f * swing(time, 1), 0.02f * swing(time, 0.3f), 0);
        posture.left.hand += Vec3(0.04f * swing(time, 1.5f), 0.02f * swing(time, 0.25f, 0.5f), 0);
        posture.right.grip += 0.15f * swing(time, 0.2f);
        posture.left.grip += 0.15f * swing(time, 0.25f);
    });
    addSeatedLoop(repertoire, "sit hypnotised", 4, [](Posture& posture, float time) {
        posture.chest = {15, 0, 3 * swing(time, 4)};
        posture.head = {-16 + 4 * swing(time, 4, 0.25f), 0, 11 * swing(time, 4, 0.08f)};
        posture.jaw = 0.5f;
        posture.eyes = 1.3f;
        posture.frown = -10;
        posture.bothArms({.hand = {0.2f, -0.96f, 0.05f}, .twist = 50, .grip = 0.1f});
    });
    addSeatedLoop(repertoire, "sit angry", 2, [](Posture& posture, float time) {
        posture.head.y = 18 * swing(time, 1);
        posture.jaw = 0.4f + speech(time, 2);
        posture.frown = 24;
        // A whole new arm replaces the one on the lap, so the twist and wrist left out here fall
        // back to Arm's defaults instead of keeping 70 and 15.
        posture.right = {
            .hand = {0.15f, 0.4f + 0.12f * swing(time, 0.25f), 0.4f}, .elbow = {0.5f, -1, 0.3f}, .grip = 1};
        posture.left = {.hand = {0, -0.3f + 0.1f * swing(time, 0.5f), 0.65f}, .grip = 1};
    });
    addSeatedLoop(repertoire, "sit stunned", 2, [](Posture& posture, float time) {
        posture.chest = {-8 + 6 * swing(time, 1, 0.25f), 0, 7 * swing(time, 1)};
        posture.head = {-8 + 14 * swing(time, 1, 0.4f), 0, 16 * swing(time, 1, 0.15f)};
        posture.eyes = 0.4f;
        posture.jaw = 0.5f;
        posture.bothArms({.hand = {0.3f, -0.93f, -0.05f}});
    });
}

void addResting(Repertoire& repertoire) {
    addSeatedLoop(repertoire, "sit", 4, [](Posture& posture, float time) { posture.head.y = 8 * swing(time, 4); });
    addSeatedLoop(repertoire, "sit talk", 3, [](Posture& posture, float time) {
        posture.jaw = speech(time, 3);
        posture.head = {3 * swing(time, 0.75f), 14 * swing(time, 3), 0};
        posture.right = {.hand = {0.12f + 0.1f * swing(time, 3), -0.25f + 0.07f * swing(time, 0.75f), 0.55f},
                         .twist = -35,
                         .grip = 0.1f};
    });
    addSeatedLoop(repertoire, "sit drink", 4, [](Posture& posture, float time) {
        posture.chest.x = -3;
        posture.right = kHoldingCup;
        // The sip is built on the arm set just above, so that line has to come first. Doubling the
        // swing makes smoothStep reach 1 early: a swing of 0.25 is halfway to the mouth, and from
        // 0.5 upwards the cup stays there.
        posture = mix(posture, Repertoire::posed(posture, sip), smoothStep(0, 1, 2 * swing(time, 4, 0.25f)));
    });
    addSeatedLoop(repertoire, "sleep", 4, [](Posture& posture, float time) {
        posture.pelvis.x = -12;
        posture.head = {30, 0, 18};
        posture.eyes = 0;
        posture.jaw = 0.25f + 0.15f * swing(time, 4);
    });
}

}  // namespace

void addSeatedMotions(Repertoire& repertoire) {
    addDeskWork(repertoire);
    addResting(repertoire);

    const Posture rising = Repertoire::posed(seatedPosture(), [](Posture& posture) {
        posture.seated = 0.8f;
        posture.pelvis.x = posture.chest.x = 18;
        posture.head.x = -25;
        posture.bothLegs({.foot = {0.04f, 0, 0.12f}});
    });
    // The last key is the repertoire's own standing posture, so a standing motion can take over
    // without a jump.
    repertoire.once("stand up", {{0, seatedPosture()}, {0.45f, rising}, {1.1f, repertoire.stand}});
}

}  // namespace vant

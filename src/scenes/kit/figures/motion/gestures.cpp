/*
 * Fills a Repertoire with what a figure does on its feet: waiting loops, signals, fear, answers
 * and small errands. A loop goes through addStandingLoop, which hands each sample a fresh copy of
 * the stand, lets a lambda change it and lays breath and blinking on top. Motions that run once
 * are keyed postures or a formula for the head. Clips are sampled while they are added, so the
 * lambdas may refer to locals of the function that adds them.
 */
#include "scenes/kit/figures/motion/repertoire.h"

namespace vant {
namespace {

using Arm = Posture::Arm;
using Change = std::function<void(Posture&, float time)>;

constexpr Vec3 kElbowDown{0.4f, -1, -0.3f};
constexpr Vec3 kElbowOut{1, -0.3f, -0.2f};
constexpr Arm kOnHip{.hand = {0.02f, -0.68f, 0.08f}, .elbow = {1, 0, -0.3f}, .wrist = -20, .grip = 0.8f};

// Swings in `change` need periods that fit `seconds` a whole number of times, or the loop jumps as
// it starts again. `alive` comes last because it adds to or scales whatever posture it gets.
void addStandingLoop(Repertoire& repertoire, std::string name, float seconds, const Change& change) {
    repertoire.loop(std::move(name), seconds, [&](float time) {
        Posture posture = repertoire.stand;
        change(posture, time);
        return repertoire.alive(posture, time, seconds);
    });
}

void addWaiting(Repertoire& repertoire) {
    addStandingLoop(repertoire, "idle", 4, [](Posture& posture, float time) {
        posture.hips.x += 0.012f * swing(time, 4, 0.2f);
        posture.head.y += 5 * swing(time, 4, 0.4f);
    });
    addStandingLoop(repertoire, "look around", 4, [](Posture& posture, float time) {
        // Cutting the sine off at 1 rests the head at 42 degrees on each side for as long as the
        // sine passes 2/3, about 1.07 of the 4 seconds.
        const float side = std::clamp(1.5f * swing(time, 4), -1.0f, 1.0f);
        posture.head.y += 42 * side;
        posture.chest += Vec3(4, 20 * swing(time, 4, 0.04f), 0);
        posture.frown = 10;
        posture.eyes = 0.8f;
    });
    addStandingLoop(repertoire, "crouch", 3, [](Posture& posture, float) {
        posture.hips = {0, -0.5f, -0.16f};
        // Pelvis and chest lean 48 degrees between them, and the head takes 42 back, so the face
        // stays nearly level. The character's own hunch is overwritten.
        posture.pelvis.x = posture.chest.x = 24;
        posture.head.x = -42;
        posture.bothLegs({.foot = {0.07f, 0, 0}, .splay = 20});
        posture.bothArms({.hand = {0, -0.62f, 0.42f}, .elbow = kElbowOut, .twist = 30});
    });
    addStandingLoop(repertoire, "arms crossed", 4, [&](Posture& posture, float) {
        const float belly = 1.3f * repertoire.physique().belly;
        // Negative x brings both hands across the body, and the belly pushes them forward: 0.1 of
        // belly moves them by 0.13 arm's lengths. Fields left out fall back to the defaults of
        // Arm, not to the character's standing arm.
        posture.right = {.hand = {-0.5f, -0.32f, 0.36f + belly}, .elbow = {1, -0.8f, 0.5f}, .wrist = -25, .grip = 0.5f};
        posture.left = {.hand = {-0.5f, -0.44f, 0.33f + belly}, .elbow = {1, -0.8f, 0.5f}, .wrist = -25, .grip = 0.5f};
        posture.frown = 8;
    });
    addStandingLoop(repertoire, "work", 2, [](Posture& posture, float time) {
        posture.chest.x += 18;
        posture.head.x += 14;
        posture.right = {.hand = {-0.1f + 0.08f * swing(time, 1), -0.5f + 0.04f * swing(time, 0.25f), 0.62f},
                         .twist = 70,
                         .grip = 0.6f,
                         .pointing = 1};
        posture.left = {.hand = {-0.05f, -0.55f + 0.03f * swing(time, 0.5f), 0.55f}, .twist = 70};
    });
}

void addSignals(Repertoire& repertoire) {
    addStandingLoop(repertoire, "talk", 3, [](Posture& posture, float time) {
        // The length given to `speech` must be the loop's, or the jaw jumps at the seam.
        posture.jaw = speech(time, 3);
        posture.head += Vec3(3 * swing(time, 0.75f), 7 * swing(time, 3), 3 * swing(time, 1.5f));
        posture.frown = 6 * swing(time, 1.5f);
        posture.right = {.hand = {0.2f + 0.1f * swing(time, 3), -0.5f + 0.08f * swing(time, 0.75f), 0.48f},
                         .twist = -45,
                         .wrist = 15,
                         .grip = 0.1f};
        posture.left = {.hand = {0.14f, -0.72f + 0.14f * swing(time, 3, 0.3f), 0.36f}, .twist = -25, .grip = 0.15f};
    });
    addStandingLoop(repertoire, "point", 2, [](Posture& posture, float time) {
        posture.right = {.hand = {-0.08f, 0.1f, 0.95f + 0.04f * swing(time, 0.5f)},
                         .elbow = kElbowDown,
                         .twist = 35,
                         .grip = 1,
                         .pointing = 1};
        // The head turns back the 18 degrees that the chest turns away, so the face keeps its
        // direction.
        posture.chest += Vec3(5, -18, 0);
        posture.head.y += 18;
        posture.rightLeg.foot.z += 0.16f;
        posture.jaw = 0.3f + speech(time, 2);
        posture.frown = 16;
    });
    addStandingLoop(repertoire, "wave", 2, [](Posture& posture, float time) {
        posture.right = {
            .hand = {0.42f + 0.16f * swing(time, 0.5f), 0.42f, 0.28f}, .elbow = {0.6f, -1, 0}, .twist = 60, .grip = 0};
        posture.head.z -= 6;
        posture.frown = -8;
    });
    addStandingLoop(repertoire, "salute", 3, [](Posture& posture, float) {
        posture.right = {.hand = {0.08f, 0.3f, 0.24f}, .elbow = {1, 0, 0.2f}, .twist = 20, .grip = 0};
        posture.chest.x -= 5;
    });
    addStandingLoop(repertoire, "laugh", 2, [](Posture& posture, float time) {
        const float heave = swing(time, 0.25f);
        posture.chest.x += -12 + 2.5f * heave + 6 * swing(time, 2);
        posture.head.x += -14 + 3 * heave;
        posture.jaw = 0.65f + 0.3f * heave;
        posture.eyes = 0.5f;
        posture.bothArms(kOnHip);
    });
    addStandingLoop(repertoire, "dance", 2, [](Posture& posture, float time) {
        const float side = swing(time, 1);
        // The hips bob twice for each sway and stay 0.03 to 0.11 below the stand, which keeps the
        // knees bent. The feet are placed apart from the hips and stay planted.
        posture.hips += Vec3(0.09f * side, -0.07f + 0.04f * swing(time, 0.5f), 0);
        posture.pelvis += Vec3(0, 14 * swing(time, 2), 9 * side);
        posture.chest.z -= 16 * side;
        posture.head += Vec3(7 * swing(time, 0.5f), 0, 8 * side);
        posture.bothLegs({.foot = {0.09f, 0, 0}, .splay = 20});
        posture.right = {.hand = {0.4f, 0.2f + 0.55f * side, 0.45f}, .elbow = kElbowOut, .grip = 1, .pointing = 1};
        posture.left = {.hand = {0.4f, 0.2f - 0.55f * side, 0.45f}, .elbow = kElbowOut, .grip = 1, .pointing = 1};
    });
}

void addFear(Repertoire& repertoire) {
    const auto afraid = [](Posture& posture) {
        posture.frown = -22;
        posture.eyes = 1.35f;
        posture.jaw = 0.5f;
    };
    addStandingLoop(repertoire, "hands up", 2, [&](Posture& posture, float time) {
        afraid(posture);
        posture.bothArms(
            {.hand = {0.42f + 0.008f * swing(time, 0.2f), 0.48f, 0.2f}, .elbow = {1, -1, 0}, .twist = 75, .grip = 0});
    });
    // Worked out once, as only the tremble depends on time. It starts from the stand, so
    // overwriting the loop's copy with it keeps the character's stance.
    const Posture cowering = repertoire.posed([&](Posture& posture) {
        afraid(posture);
        posture.hips += Vec3(0, -0.16f, -0.12f);
        posture.chest += Vec3(20, 14, 0);
        posture.head += Vec3(2, 14, 0);
        posture.bothArms({.hand = {-0.16f, 0.14f, 0.5f}, .elbow = kElbowDown, .twist = 100, .wrist = 25, .grip = 0.1f});
    });
    addStandingLoop(repertoire, "cower", 2, [&](Posture& posture, float time) {
        posture = cowering;
        posture.chest.z += swing(time, 0.2f);
    });
    const Posture recoiling = repertoire.posed([&](Posture& posture) {
        afraid(posture);
        posture.hips.z -= 0.14f;
        posture.chest.x -= 14;
        posture.leftLeg.foot.z -= 0.3f;
        posture.bothArms({.hand = {0.15f, 0.02f, 0.45f}, .elbow = kElbowDown, .twist = 80, .wrist = 40, .grip = 0});
    });
    // An ease shapes the way to its own key, so Ease::Out belongs to the jump from 0 to 0.16. The
    // two equal postures at 0.16 and 1 make a hold.
    repertoire.once("startle",
                    {{0, repertoire.stand}, {0.16f, recoiling, Ease::Out}, {1, recoiling}, {1.6f, repertoire.stand}});
}

void addAnswers(Repertoire& repertoire) {
    const Posture& stand = repertoire.stand;
    const auto moveHead = [&](Vec3 way) {
        // `way` is copied because the returned lambda outlives this parameter, while `stand` lives
        // in the repertoire.
        return [&stand, way](float time) {
            Posture posture = stand;
            // The slow sine spends the 1.5 seconds on half a round, from 0 to 1 and back, and so
            // fades three quick swings in and out. The clip begins and ends in the stand.
            posture.head += way * (swing(time, 0.5f) * swing(time, 3));
            return posture;
        };
    };
    repertoire.once("nod", 1.5f, moveHead({13, 0, 0}));
    repertoire.once("shake head", 1.5f, moveHead({0, 24, 0}));
    const Posture shrugging = repertoire.posed([](Posture& posture) {
        posture.bothArms(
            {.hand = {0.45f, -0.36f, 0.38f}, .elbow = {0, -1, -0.3f}, .twist = -80, .wrist = 30, .grip = 0});
        posture.head.z += 12;
        posture.frown = -16;
    });
    repertoire.once("shrug", {{0, stand}, {0.35f, shrugging}, {1, shrugging}, {1.5f, stand}});
}

void addErrands(Repertoire& repertoire) {
    const Posture& stand = repertoire.stand;
    const Posture reaching = repertoire.posed([](Posture& posture) {
        posture.chest += Vec3(10, -14, 0);
        posture.right = {.hand = {-0.05f, -0.5f, 0.8f}, .elbow = kElbowDown, .grip = 0.55f};
    });
    const Posture pushing = Repertoire::posed(reaching, [](Posture& posture) {
        posture.hips.z += 0.1f;
        posture.rightLeg.foot.z += 0.25f;
        posture.right.hand = {0.3f, -0.35f, 0.88f};
    });
    // `at` must be chained on at once: `once` returns a reference into the vector of clips, which
    // adding another clip can leave dangling.
    repertoire.once("open door", {{0, stand}, {0.35f, reaching}, {0.75f, pushing}, {1.2f, stand}}).at(0.35f, "touch");
    repertoire.once("give", {{0, stand}, {0.6f, reaching}, {1.4f, reaching}, {2, stand}}).at(0.8f, "touch");

    const Posture holding = repertoire.posed([](Posture& posture) { posture.right = kHoldingCup; });
    const Posture sipping = Repertoire::posed(holding, sip);
    // The last key is `holding`, so the clip ends with the cup still in hand. "take" comes as the
    // reach ends, and "sip" 0.1 seconds after the cup is at the mouth.
    repertoire
        .once("drink", {{0, stand},
                        {0.6f, reaching},
                        {1.2f, reaching},
                        {1.8f, holding},
                        {2.4f, sipping},
                        {3.2f, sipping},
                        {3.8f, holding}})
        .at(1.2f, "take")
        .at(2.5f, "sip");

    const Posture kissing = repertoire.posed([](Posture& posture) {
        posture.hips.z += 0.06f;
        posture.pelvis.x += 8;
        posture.chest.x += 12;
        // Tips the face back up against the 20 degrees that pelvis and chest lean in.
        posture.head += Vec3(-22, 0, 16);
        posture.eyes = 0;
        posture.frown = -10;
        posture.leftLeg = {.foot = {0, 0.42f, -0.42f}, .pitch = 110};
        posture.bothArms({.hand = {-0.08f, 0.02f, 0.72f}, .elbow = kElbowOut, .wrist = -25});
    });
    repertoire.once("kiss", {{0, stand}, {1, kissing}, {5, kissing}, {5.9f, stand}}).at(1.1f, "kiss");
}

}  // namespace

// Replaces the right arm whole but tips the head from where it already was, so applying it twice
// would tip it by 20 degrees.
void sip(Posture& posture) {
    posture.right = {.hand = {-0.2f, 0.1f, 0.36f}, .elbow = {0.8f, -1, 0.2f}, .grip = 0.6f};
    posture.head.x -= 10;
    posture.eyes = 0.3f;
}

void addGestures(Repertoire& repertoire) {
    addWaiting(repertoire);
    addSignals(repertoire);
    addFear(repertoire);
    addAnswers(repertoire);
    addErrands(repertoire);
}

}  // namespace vant

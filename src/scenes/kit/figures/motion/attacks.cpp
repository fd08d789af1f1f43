/*
 * Registers the attack of a figure, chosen by its manner, and besides it a spray loop and a roar.
 * Most motions are a few key postures joined by `through`: the figure rears up, lunges, and then
 * grabs, strikes or points. The postures are built on one another, so a change to the lunge shows
 * in seizing, striking, the alarm and the roar. Named events are set at the times of the keys, so
 * the two have to be moved together. A shudder of the head is laid over the finished motion.
 */
#include "scenes/kit/figures/motion/repertoire.h"

namespace vant {
namespace {

using Arm = Posture::Arm;

constexpr Vec3 kElbowOut{1, -0.5f, -0.2f};
constexpr Arm kClawsHigh{.hand = {0.6f, 0.4f, 0.3f}, .elbow = kElbowOut, .twist = 60, .wrist = 10, .grip = 0.3f};
/// Either side of the victim's head.
constexpr Arm kClutching{.hand = {0.01f, 0.1f, 0.66f}, .elbow = kElbowOut, .twist = -10, .wrist = 20, .grip = 0.3f};

/// Bosses are taller than their victim, so they stoop to stare.
Posture lunging(const Repertoire& repertoire) {
    return repertoire.posed([](Posture& posture) {
        posture.hips = {0, -0.08f, 0.08f};
        posture.pelvis.x = 6;
        posture.chest.x = 10;
        posture.head = {-4, 0, 0};
        posture.rightLeg.foot.z = 0.32f;
        posture.leftLeg.foot.z = -0.2f;
        posture.bothArms(kClutching);
        posture.frown = 12;
        posture.eyes = 1.25f;
        posture.jaw = 1.2f;
    });
}

Posture rearing(const Repertoire& repertoire) {
    return repertoire.posed([](Posture& posture) {
        posture.pelvis.x = 0;
        posture.chest.x = -12;
        posture.head.x = -8;
        posture.bothArms(kClawsHigh);
        posture.frown = 14;
        posture.jaw = 0.6f;
    });
}

/// The motion with a shudder of the head between two moments.
Motion shuddering(Motion motion, float from, float to, float angle) {
    // Captures by copy, because the returned function outlives the parameter `motion`.
    return [=](float time) {
        Posture posture = motion(time);
        // Fades in and out within an eighth of a second and is 0 outside the interval. With an
        // angle of 3 and a start at 1.375, the strength at 1.4375 is 1.5.
        const float strength = angle * clamp01((time - from) * 8) * clamp01((to - time) * 8);
        // The periods differ, so the axes drift against each other instead of nodding in step.
        posture.head += Vec3(0.4f * swing(time, 0.11f), swing(time, 0.17f), swing(time, 0.13f)) * strength;
        return posture;
    };
}

/// Grabs, gloats with his head on one side, then screams into the victim's face.
void addSeizing(Repertoire& repertoire, float seconds, float shudder) {
    const Posture grabbing = lunging(repertoire);
    const Posture gloating = Repertoire::posed(grabbing, [](Posture& posture) {
        posture.head = {6, 0, 20};
        posture.pull = 0.04f;
        posture.jaw = 0.1f;
        posture.eyes = 0.95f;
    });
    const Posture screaming = Repertoire::posed(grabbing, [](Posture& posture) {
        // Adds to the lunge, so the hips come to 0.16 forward and the chest to 18 degrees. Further
        // down only the hands are set, which keeps the elbows and twist of the clutch.
        posture.hips.z += 0.08f;
        posture.chest.x += 8;
        posture.head = {-3, 0, -6};
        posture.right.hand = posture.left.hand = {0.2f, -0.12f, 0.6f};
        posture.pull = 0.17f;
        posture.jaw = 2.1f;
        posture.eyes = 1.6f;
    });
    // The climax moves with the length: 1.375 for 2.5 seconds, 2.42 for 4.4. The gloating key 0.15
    // before it has to come after the one at 0.5, so `seconds` must be above about 1.2.
    const float scream = 0.55f * seconds;
    const Motion motion = through({{0, repertoire.stand},
                                   {0.14f, rearing(repertoire), Ease::Out},
                                   {0.3f, grabbing, Ease::In},
                                   {0.5f, grabbing},
                                   {scream - 0.15f, gloating},
                                   {scream, screaming, Ease::Overshoot}});
    repertoire.once("attack", seconds, shuddering(motion, scream, seconds, shudder))
        .at(0.3f, "grab")
        .at(0.6f, "stare")
        .at(scream, "strike");
}

/// Holds the victim with the left hand and brings the right one down on him at `blow`.
void addStriking(Repertoire& repertoire, float blow) {
    // Only the right arm is replaced, so the left one keeps the clutch of the lunge.
    const Posture holding =
        Repertoire::posed(lunging(repertoire), [](Posture& posture) { posture.right = kClawsHigh; });
    const Posture woundUp = Repertoire::posed(holding, [](Posture& posture) {
        posture.chest += Vec3(-14, 16, 0);
        posture.head = {14, -12, 8};
        // Assigning a whole arm also resets what the initialiser leaves out, here twist and wrist,
        // to the defaults.
        posture.right = {.hand = {0.2f, 0.85f, 0.05f}, .elbow = {1, 0, 0.6f}, .grip = 0.9f};
        posture.jaw = 0.5f;
    });
    const Posture struck = Repertoire::posed(holding, [](Posture& posture) {
        // Against the wind-up the chest swings by 32 degrees in x and 34 in y, all within 0.16
        // seconds, which gives the blow its weight.
        posture.chest += Vec3(18, -18, 0);
        posture.head = {-10, 14, 0};
        posture.right = {.hand = {0, -0.2f, 0.9f}, .elbow = {0.5f, -1, 0}, .grip = 0.9f};
        posture.jaw = 1.8f;
        posture.left.hand = {0.4f, -0.4f, 0.5f};
        posture.pull = 0.18f;
    });
    // The wind-up has to follow the hold that ends at 0.9, so `blow` must be above 1.06. With 1.9
    // the arm is back at 1.74 and the motion ends at 2.4.
    const Motion motion = through({{0, repertoire.stand},
                                   {0.14f, rearing(repertoire), Ease::Out},
                                   {0.3f, holding, Ease::In},
                                   {0.9f, holding},
                                   {blow - 0.16f, woundUp},
                                   {blow, struck, Ease::In}});
    repertoire.once("attack", blow + 0.5f, shuddering(motion, 0.3f, 0.9f, 3))
        .at(0.3f, "grab")
        .at(0.6f, "stare")
        .at(blow, "strike");
}

Posture spraying(const Repertoire& repertoire, float time) {
    return repertoire.posed([time](Posture& posture) {
        // The head turns back nearly as far as the chest turns away, so the face stays on the
        // target.
        posture.chest += Vec3(6, -16, 0);
        posture.head.y += 14;
        posture.rightLeg.foot.z = 0.22f;
        posture.right = {
            .hand = {-0.2f + 0.1f * swing(time, 0.5f), 0.16f, 0.92f}, .elbow = {0.2f, -1, 0}, .grip = 0.65f};
        posture.left = {.hand = {0.02f, -0.68f, 0.08f}, .elbow = {1, 0, -0.3f}, .grip = 0.8f};
        posture.frown = 20;
        posture.jaw = 0.7f;
    });
}

void addSpraying(Repertoire& repertoire) {
    const auto motion = [&](float time) {
        // Rises until 0.35 and falls from 1.8 to 2.2. The "spray" event at 0.4 therefore comes
        // once the arm is fully up.
        const float raised = smoothStep(0, 1, time / 0.35f) * smoothStep(0, 1, (2.2f - time) / 0.4f);
        return mix(repertoire.stand, spraying(repertoire, time), raised);
    };
    repertoire.once("attack", 2.2f, motion).at(0.1f, "aim").at(0.4f, "spray");
}

/// Guards do not touch: they jump, and point. It is long because they play it fast.
void addAlarm(Repertoire& repertoire) {
    const Posture accusing = Repertoire::posed(lunging(repertoire), [&](Posture& posture) {
        posture.right = {.hand = {-0.1f, 0.15f, 0.98f}, .elbow = {0.3f, -1, 0}, .twist = 35, .grip = 1, .pointing = 1};
        posture.left = {.hand = {0.25f, -0.8f, -0.15f}, .grip = 1};
        posture.head.x = -14;
        posture.jaw = 0.9f;
    });
    const Motion motion =
        through({{0, repertoire.stand}, {0.4f, rearing(repertoire)}, {0.9f, accusing, Ease::Overshoot}});
    // There is no "grab" or "stare" here, just the strike at the moment the arm points.
    repertoire.once("attack", 3, shuddering(motion, 0.9f, 3, 1.5f)).at(0.9f, "strike");
}

}  // namespace

void addAttacks(Repertoire& repertoire) {
    // The branches register under the same name, so whoever plays "attack" need not know the kind.
    // Maul and Hammer are the longer versions of Seize and Strike.
    switch (repertoire.manner.attack) {
        case Attack::Alarm: addAlarm(repertoire); break;
        case Attack::Seize: addSeizing(repertoire, 2.5f, 3); break;
        case Attack::Maul: addSeizing(repertoire, 4.4f, 8); break;
        case Attack::Shock: addSeizing(repertoire, 3, 5); break;
        case Attack::Strike: addStriking(repertoire, 1.9f); break;
        case Attack::Hammer: addStriking(repertoire, 2.95f); break;
        case Attack::Spray: addSpraying(repertoire); break;
    }
    // Not tied to the kind of attack, and neither is the roar below.
    repertoire.loop("spray", 1, [&](float time) { return spraying(repertoire, time); });

    const Posture roaring = Repertoire::posed(lunging(repertoire), [](Posture& posture) {
        posture.bothArms({.hand = {0.72f, -0.35f, -0.05f}, .elbow = {0.3f, -0.3f, -1}, .twist = -30, .grip = 0.4f});
        posture.head.x = -24;
        posture.jaw = 1.9f;
    });
    // Holds the roar from 0.65 to 1.8, the span of the shudder, and then returns to the stand, so
    // it can lead back into other motions.
    const Motion roar = through({{0, repertoire.stand},
                                 {0.45f, rearing(repertoire)},
                                 {0.65f, roaring, Ease::Overshoot},
                                 {1.8f, roaring},
                                 {2.4f, repertoire.stand}});
    repertoire.once("roar", 2.4f, shuddering(roar, 0.65f, 1.8f, 5)).at(0.55f, "roar");
}

}  // namespace vant

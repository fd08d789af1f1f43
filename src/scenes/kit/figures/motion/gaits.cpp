/*
 * Makes the looping gaits, from walking to sleepwalking, out of a few numbers each. For a moment
 * in the cycle, addGait starts from the stand, places both legs half a cycle apart, moves hips,
 * chest and head with them, and lastly lets the gait's own function set arms and face, so that
 * function has the final word. The manner's limp, waddle and hip sway are applied in addGait and
 * so affect all the gaits. Stride and duration also give the travelling speed, which keeps planted
 * feet from sliding.
 */
#include "scenes/kit/figures/motion/repertoire.h"

namespace vant {
namespace {

struct Gait {
    float stride;    ///< Metres of an average leg in two steps.
    float seconds;   ///< Of two steps.
    float grounded;  ///< The share of that for which a foot is down.
    float lift;
    float lean = 0;
    float sink = 0;
    float bounce = 0;
};

/// `phase` is 0 as the heel lands.
Posture::Leg stepping(Posture::Leg leg, const Gait& gait, float phase, float lift) {
    // How far the body moves on while the foot is down, so the foot must go back by as much. A
    // stride of 1.35 with 0.58 grounded gives 0.783: from 0.345 in front to 0.438 behind.
    const float sweep = gait.stride * gait.grounded;
    constexpr float kPushOff = 38;
    constexpr float kHeelStrike = -14;
    constexpr float kHeelRise = 0.0028f;  // Metres for each degree on tiptoe.
    if (phase < gait.grounded) {
        const float share = phase / gait.grounded;
        leg.foot.z += sweep * (0.44f - share);
        // The raised toes come down in the first fifth, and the heel lifts after 55%.
        leg.pitch = lerp(kHeelStrike, 0, share / 0.2f) + kPushOff * eased(Ease::In, (share - 0.55f) / 0.45f);
    } else {
        const float share = (phase - gait.grounded) / (1 - gait.grounded);
        // Starts at -0.56 and ends at 0.44 of the sweep, where the other branch ends and starts,
        // so the foot does not jump.
        leg.foot.z += sweep * (eased(Ease::InOut, share) - 0.56f);
        // The power moves the highest point forward, to about 0.42 of the swing.
        leg.foot.y += lift * std::sin(kPi * std::pow(share, 0.8f));
        leg.pitch = smoothStep(kPushOff, kHeelStrike, (share - 0.15f) / 0.85f);
    }
    // Tiptoe raises the foot by up to 0.106 at 38 degrees. The limit at 0 keeps raised toes from
    // pushing it into the ground.
    leg.foot.y += kHeelRise * std::max(leg.pitch, 0.0f);
    return leg;
}

/// `ahead` runs from 1, with the right foot in front, to -1.
using UpperBody = std::function<void(Posture&, float ahead)>;

void addGait(Repertoire& repertoire, std::string name, const Gait& gait, const UpperBody& upperBody) {
    const Manner& manner = repertoire.manner;
    // Holds references, among them to `gait` and `upperBody`, so it may only be called while the
    // arguments of addGait live.
    const auto motion = [&](float time) {
        const float phase = wrap(time / gait.seconds, 1);
        const float ahead = swing(phase, 1, -0.25f);
        const float onRight = swing(phase, 1);
        Posture posture = repertoire.stand;
        posture.rightLeg = stepping(posture.rightLeg, gait, phase, gait.lift);
        posture.leftLeg = stepping(posture.leftLeg, gait, wrap(phase + 0.5f, 1), gait.lift * (1 - manner.limp));
        posture.leftLeg.splay += 25 * manner.limp;
        // Only while the weight is on the left leg, the limping one. The chest then leans by up to
        // 9 degrees for a limp of 1.
        const float dip = 0.06f * manner.limp * std::max(-onRight, 0.0f);
        posture.hips += Vec3(0.006f * manner.waddle * onRight,
                             -0.012f - gait.sink - dip - gait.bounce * swing(phase, 0.5f, 0.05f), 0);
        // The turns of -4, 9 and -5 add up to 0, so the head faces ahead while hips and shoulders
        // turn against each other. Pelvis and chest share the lean, and the head takes back 85% of
        // it.
        posture.pelvis += Vec3(0.45f * gait.lean, -4 * ahead, manner.hipSway * onRight);
        posture.chest +=
            Vec3(2 + 0.55f * gait.lean, 9 * ahead, -(manner.hipSway + manner.waddle) * onRight + 150 * dip);
        posture.head += Vec3(-0.85f * gait.lean, -5 * ahead, 0.6f * manner.waddle * onRight);
        upperBody(posture, ahead);
        return posture;
    };
    repertoire.loop(std::move(name), gait.seconds, motion)
        .travelling(gait.stride * repertoire.physique().legs / gait.seconds)
        .at(0.02f, "step")
        .at(gait.seconds / 2 + 0.02f, "step");
}

void swingArm(Posture::Arm& arm, float forward) {
    arm.hand.z += 0.3f * forward;
    // The square lifts the hand at both ends of the swing: by 0.14 in front and 0.06 behind.
    arm.hand.y += 0.1f * forward * forward + 0.04f * forward;
}

Posture::Arm pumping(float forward) {
    return {.hand = {0.1f - 0.12f * forward, -0.5f + 0.16f * forward, 0.22f + 0.38f * forward},
            .elbow = {0.3f, -0.6f, -1},
            .grip = 0.9f};
}

Posture::Arm clutching(float forward) {
    return {.hand = {0.22f, -0.12f + 0.1f * forward, 0.76f + 0.16f * forward},
            .elbow = {1, -1, -0.3f},
            .twist = 50,
            .wrist = 30,
            .grip = 0.3f};
}

}  // namespace

void addGaits(Repertoire& repertoire) {
    const Manner& manner = repertoire.manner;
    const bool hunts = manner.attack != Attack::Alarm && manner.attack != Attack::Spray;

    const Gait walk{1.35f * manner.stride, 1.05f / manner.tempo, 0.58f, 0.055f * manner.footLift};
    addGait(repertoire, "walk", walk, [&](Posture& posture, float ahead) {
        if (manner.handsBehind) return;
        // Each arm swings against the leg on its side. Groping comes last because it replaces the
        // left arm altogether.
        swingArm(posture.right, -ahead * manner.armSwing);
        swingArm(posture.left, ahead * manner.armSwing * (1 - manner.limp));
        if (manner.gropes) posture.left = {.hand = {0.25f * ahead, -0.2f, 0.85f}, .twist = 80, .wrist = 45, .grip = 0};
    });

    // With less than half the cycle grounded, both feet are off the ground twice in it. The root
    // softens the tempo: 1.44 shortens the walk's cycle by 1.44 but this one only by 1.2.
    const Gait run{2.5f * manner.stride, 0.7f / std::sqrt(manner.tempo), 0.34f, 0.24f, 16, 0.055f, 0.028f};
    addGait(repertoire, "run", run, [&](Posture& posture, float ahead) {
        posture.right = hunts ? clutching(-ahead) : pumping(-ahead);
        posture.left = hunts ? clutching(ahead) : pumping(ahead);
        posture.jaw = hunts ? 0.9f : 0.25f;
        posture.frown = 10;
    });
    addGait(repertoire, "flee", {2.2f, 0.62f, 0.34f, 0.26f, 6, 0.045f, 0.03f}, [](Posture& posture, float ahead) {
        posture.right = {
            .hand = {0.35f + 0.2f * ahead, 0.68f, 0.25f}, .elbow = {1, -0.5f, 0.3f}, .twist = 60, .grip = 0};
        posture.left = {
            .hand = {0.35f - 0.2f * ahead, 0.68f, 0.25f}, .elbow = {1, -0.5f, 0.3f}, .twist = 60, .grip = 0};
        posture.head.y += 18 * ahead;
        posture.jaw = 0.9f;
        posture.frown = -20;
        posture.eyes = 1.35f;
    });

    // What the manner already hunches and crouches is taken off, so those figures do not fold up
    // twice: a hunch of 20 leaves a lean of 48.
    const Gait creep{0.9f, 1, 0.62f, 0.05f, 68 - manner.hunch, 0.44f - manner.crouch};
    addGait(repertoire, "crouch walk", creep, [](Posture& posture, float ahead) {
        // Set back against the deep lean, which brings the upper body far forward.
        posture.hips.z = -0.16f;
        posture.right = {
            .hand = {0.2f, -0.66f, 0.35f - 0.28f * ahead}, .elbow = {1, 0, -0.6f}, .twist = 60, .wrist = 30};
        posture.left = {
            .hand = {0.2f, -0.66f, 0.35f + 0.28f * ahead}, .elbow = {1, 0, -0.6f}, .twist = 60, .wrist = 30};
    });
    addGait(repertoire, "sleepwalk", {0.8f, 1.4f, 0.64f, 0.02f, -4}, [](Posture& posture, float ahead) {
        posture.bothArms({.hand = {0, -0.2f, 0.95f}, .elbow = {0.3f, -1, 0}, .twist = 75, .wrist = -35});
        posture.head += Vec3(-6, 0, 14 + 3 * ahead);
        posture.jaw = 0.4f;
    });
}

}  // namespace vant

#pragma once

#include "platform/animation/clip.h"
#include "scenes/kit/figures/modelling/look.h"

namespace vant {

/// How a person holds himself at one moment, in terms that fit any physique. On both arms and legs +X is outwards.
struct Posture {
    struct Arm {
        Vec3 hand{0.12f, -0.96f, 0.08f};  ///< From the shoulder, in arm's lengths, along the figure's own axes.
        Vec3 elbow{0.3f, -0.3f, -1};      ///< The way that it sticks out.
        float twist = 0;                  ///< Degrees from thumb forward: 90 turns a raised hand's palm down.
        float wrist = 0;                  ///< Degrees towards the back of the hand.
        float grip = 0.2f;                ///< 0 is open and 1 a fist.
        float pointing = 0;               ///< 1 keeps the index finger straight.
    };
    struct Leg {
        Vec3 foot{0.015f, 0, 0};  ///< The ankle, from below the hip, in metres of an average leg.
        float pitch = 0;          ///< Toes down.
        float splay = 7;
    };

    Vec3 hips;  ///< From standing straight, in metres of an average leg. They sink by themselves for a long stride.
    Vec3 pelvis;
    Vec3 chest;
    Vec3 head;
    float jaw = 0;     ///< 1 is a shout.
    float frown = 0;   ///< Degrees; negative raises the brows.
    float eyes = 1;    ///< 0 is shut, above 1 they stare.
    float seated = 0;  ///< 1 puts the hips on a chair, however long the legs are.
    float pull = 0;    ///< Metres that the view of somebody caught is drawn to the face.
    Arm right;
    Arm left;
    Leg rightLeg;
    Leg leftLeg;

    void bothArms(const Arm& arm) { right = left = arm; }
    void bothLegs(const Leg& leg) { rightLeg = leftLeg = leg; }
};

Posture mix(const Posture& from, const Posture& to, float share);

/// The posture by the seconds of a clip.
using Motion = std::function<Posture(float)>;

struct PostureKey {
    float time;
    Posture posture;
    Ease ease = Ease::InOut;
};
Motion through(std::vector<PostureKey> keys);

/// Gives the clip the tracks that make a figure of that physique follow the motion.
Clip perform(Clip clip, const Physique& physique, const Motion& motion);

/// A sine that comes round in `period` seconds, `lag` of a round late.
float swing(float seconds, float period, float lag = 0);

}  // namespace vant

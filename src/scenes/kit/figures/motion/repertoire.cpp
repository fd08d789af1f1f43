/*
 * Builds all the clips of one character in the constructor. The manner becomes a single standing
 * posture, the add functions derive motions from it, and `loop` and `once` sample each motion
 * straight into `clips`, without keeping it.
 */
#include "scenes/kit/figures/motion/repertoire.h"

namespace vant {
namespace {

Posture standingPosture(const Manner& manner) {
    Posture stand;
    stand.hips = {0, -manner.crouch, -0.002f * manner.hunch};
    // The hunch is shared out and the head takes most of it back: 20 degrees become 7 in the
    // pelvis, 13 in the chest and -16 in the head.
    stand.pelvis.x = 0.35f * manner.hunch;
    stand.chest.x = 0.65f * manner.hunch;
    stand.head = {-0.8f * manner.hunch, 0, manner.headTilt};
    stand.bothLegs({.foot = {0.015f + manner.stance, 0, 0}, .splay = 7 + 100 * manner.stance});
    stand.bothArms({.hand = {0.1f + manner.armsOut, -0.965f + 0.35f * manner.armsOut, 0.08f},
                    .twist = 15 + 150 * manner.armsOut,
                    .grip = manner.grip});
    // Replaces both arms, so armsOut and grip have no effect here.
    if (manner.handsBehind)
        stand.bothArms({.hand = {-0.22f, -0.72f, -0.3f}, .elbow = {1, 0, -0.5f}, .twist = 60, .grip = 0.5f});
    return stand;
}

/// 1 at that moment, and 0 from `width` seconds either side of it.
float pulse(float time, float at, float width) { return std::max(0.0f, 1 - std::abs(time - at) / width); }

}  // namespace

Repertoire::Repertoire(const Physique& physique, const Manner& ownManner)
    : manner(ownManner), stand(standingPosture(ownManner)), physique_(physique) {
    addGestures(*this);
    addGaits(*this);
    addSeatedMotions(*this);
    addAttacks(*this);
    addMishaps(*this);
}

Clip& Repertoire::loop(std::string name, float seconds, const Motion& motion) {
    return clips.emplace_back(perform(Clip(std::move(name), seconds).looping(), physique_, motion));
}

Clip& Repertoire::once(std::string name, float seconds, const Motion& motion) {
    return clips.emplace_back(perform(Clip(std::move(name), seconds).atEnd("done"), physique_, motion));
}

Clip& Repertoire::once(std::string name, std::vector<PostureKey> keys) {
    // Read before `keys` is moved away; the list must not be empty.
    const float seconds = keys.back().time;
    return once(std::move(name), seconds, through(std::move(keys)));
}

Posture Repertoire::posed(Posture from, const std::function<void(Posture&)>& change) {
    change(from);
    return from;
}

Posture Repertoire::alive(Posture posture, float time, float length) const {
    const float breath = swing(time, length);
    posture.chest.x += 1.3f * breath;
    posture.head.x -= breath;
    posture.right.hand.z += 0.012f * breath;
    posture.left.hand.z += 0.012f * breath;
    // In a loop of 4 seconds the blink comes at 2.8, the twitch at 1.2 and its rebound at 1.52.
    // All are 0 at both ends, so the loop closes.
    posture.eyes *= 1 - pulse(time, 0.7f * length, 0.1f);
    posture.head.z += manner.twitch * (pulse(time, 0.3f * length, 0.08f) - 0.6f * pulse(time, 0.38f * length, 0.06f));
    return posture;
}

float speech(float time, float length) {
    // Both sines fit the length in whole rounds, 13 and 5. Where the sum falls below 0 the mouth
    // stays shut.
    return std::max(0.0f, 0.16f + 0.2f * swing(time, length / 13) + 0.14f * swing(time, length / 5));
}

}  // namespace vant

#pragma once

#include "scenes/kit/figures/motion/posture.h"

namespace vant {

/// How a character catches the player.
enum class Attack { Alarm, Seize, Strike, Spray, Maul, Hammer, Shock };

/// What makes a character's movements its own.
struct Manner {
    float hunch = 0;     ///< Degrees.
    float headTilt = 0;  ///< Degrees.
    float crouch = 0;    ///< Metres.
    float stance = 0;    ///< Metres further apart, for each foot.
    float armsOut = 0;   ///< In arm's lengths.
    float grip = 0.2f;   ///< Of the idle hands.
    float stride = 1;    ///< A factor, like the next three.
    float tempo = 1;
    float armSwing = 1;
    float footLift = 1;
    float waddle = 1.5f;  ///< Degrees that the body rolls with each step.
    float hipSway = 2;    ///< Degrees.
    float limp = 0;       ///< Up to 1, which drags the left leg.
    float twitch = 0;     ///< Degrees that the head jerks.
    bool handsBehind = false;
    bool gropes = false;  ///< Walks with a hand held out.
    Attack attack = Attack::Alarm;
};

/// Gathers the clips of one character.
class Repertoire {
public:
    Repertoire(const Physique& physique, const Manner& ownManner);

    const Manner manner;
    /// How the character stands, which every motion starts from.
    const Posture stand;

    std::vector<Clip> clips;

    Clip& loop(std::string name, float seconds, const Motion& motion);
    /// Ends with the event "done".
    Clip& once(std::string name, float seconds, const Motion& motion);
    Clip& once(std::string name, std::vector<PostureKey> keys);

    /// Standing, with changes.
    Posture posed(const std::function<void(Posture&)>& change) const { return posed(stand, change); }
    static Posture posed(Posture from, const std::function<void(Posture&)>& change);
    /// Adds breath, a blink and the character's twitch to a loop of that length.
    Posture alive(Posture posture, float time, float length) const;
    const Physique& physique() const { return physique_; }

private:
    Physique physique_;
};

/// How far the jaw is open in speech that repeats after `length` seconds.
float speech(float time, float length);

constexpr Posture::Arm kHoldingCup{.hand = {-0.05f, -0.5f, 0.5f}, .elbow = {0.2f, -1, -0.5f}, .grip = 0.6f};
/// Brings the cup to the mouth.
void sip(Posture& posture);

void addGaits(Repertoire& repertoire);
void addGestures(Repertoire& repertoire);
void addSeatedMotions(Repertoire& repertoire);
void addAttacks(Repertoire& repertoire);
void addMishaps(Repertoire& repertoire);

}  // namespace vant

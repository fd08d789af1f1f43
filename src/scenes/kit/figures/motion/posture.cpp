/*
 * Turns postures, which are written in proportions, into the tracks of a clip for one particular
 * body. `perform` asks a Motion for postures at evenly spaced times and gives each to a Take,
 * which places the hips, solves the arms and legs as limbs of two bones and collects the joints'
 * rotations. After the last sample the Take writes them to the clip. `through` makes a Motion out
 * of keys by way of `mix`.
 */
#include "scenes/kit/figures/motion/posture.h"

#include "scenes/kit/figures/figures.h"

namespace vant {
namespace {

constexpr float kJawDrop = 0.028f;
constexpr float kFistDegrees = 105;
constexpr float kHipsAboveSeat = 0.1f;

Posture::Arm mix(const Posture::Arm& a, const Posture::Arm& b, float share) {
    const auto between = [share](const auto& from, const auto& to) { return lerpUnclamped(from, to, share); };
    // A hand that goes up or down swings out in front, and does not pass through the shoulder.
    const float arc = 0.9f * share * (1 - share) * std::max(0.0f, std::abs(a.hand.y - b.hand.y) - 0.6f);
    return {between(a.hand, b.hand) + kForward * arc,
            between(a.elbow, b.elbow),
            between(a.twist, b.twist),
            between(a.wrist, b.wrist),
            between(a.grip, b.grip),
            between(a.pointing, b.pointing)};
}

Posture::Leg mix(const Posture::Leg& a, const Posture::Leg& b, float share) {
    return {lerpUnclamped(a.foot, b.foot, share), lerp(a.pitch, b.pitch, share), lerp(a.splay, b.splay, share)};
}

/// The rotations, in the figure's space, of the two bones of a limb that hang along -Y and fold about X.
struct Limb {
    Quat upper;
    Quat lower;

    /// `fold` is 1 when the joint points forward in the rest pose, like a knee, and -1 for an elbow.
    Limb(Vec3 reach, float upperLength, float lowerLength, Vec3 bendDirection, float fold) {
        // Stops just short of full stretch, where the joint would lie on the straight line and
        // have no side to bend to.
        reach = clampLength(reach, (upperLength + lowerLength) * 0.9995f);
        const Vec3 bend = bendPoint({}, reach, upperLength, lowerLength, bendDirection);
        // `bendDirection` must not be parallel to `reach`, or there is no hinge. A leg straight
        // down with its knee forward gives +X; an arm with its elbow back gives -X, which a fold
        // of -1 turns into +X, so both agree with the rest pose.
        const Vec3 hinge = normalized(cross(bendDirection, reach)) * fold;
        const auto along = [&](Vec3 bone) { return lookRotation(cross(hinge, -bone), -bone); };
        upper = along(bend);
        lower = along(reach - bend);
    }
};

/// Works postures out as rotations of joints, one sample after another.
class Take {
public:
    explicit Take(const Physique& physique) : body_(physique) {}

    void add(float time, const Posture& posture) {
        joint_ = 0;
        const Quat pelvis = euler(posture.pelvis);
        const Quat chest = euler(posture.chest);
        const Vec3 hips = hipsOf(posture, pelvis);
        hips_.push_back({time, hips - kUp * body_.hipHeight(), Ease::Linear});
        jaw_.push_back({time, kDown * (kJawDrop * std::max(posture.jaw, 0.0f)), Ease::Linear});
        // The lower limit keeps shut lids from being scaled to nothing.
        lids_.push_back({time, {1, std::max(posture.eyes, 0.08f), 1}, Ease::Linear});
        view_.push_back({time, kBack * posture.pull, Ease::Linear});
        turn("Hips", "", pelvis);
        turn("Chest", "", chest);
        turn("Head", "", euler(posture.head));
        for (float side : {1.0f, -1.0f}) {
            turn("Brow", suffix(side), euler(0, 0, posture.frown * side));
            addArm(side > 0 ? posture.right : posture.left, side, pelvis * chest);
            addLeg(side > 0 ? posture.rightLeg : posture.leftLeg, side, {hips, pelvis});
        }
    }

    void writeTo(Clip& clip) {
        clip.move("Hips", std::move(hips_)).move("Jaw", std::move(jaw_)).scale("Lids", std::move(lids_));
        clip.move("CatchView", std::move(view_));
        for (auto& [joint, rotations] : turns_) clip.turnThrough(joint, std::move(rotations));
    }

private:
    static const char* suffix(float side) { return side > 0 ? "R" : "L"; }

    // Finds the track by the order of calls and reads the name only in the first sample. Every
    // sample must make the same calls in the same order, or rotations end up in another joint's
    // track.
    void turn(const char* joint, const char* side, Quat rotation) {
        if (joint_ == turns_.size()) turns_.push_back({std::string(joint) + side, {}});
        turns_[joint_++].second.push_back(rotation);
    }

    // Measured from the ground and not from the hips, so a foot stays put while the hips sway or
    // sink.
    Vec3 ankleOf(const Posture::Leg& leg, float side) const {
        const Vec3 below{body_.legRoot().x, Physique::kAnkleHeight, 0};
        return (below + leg.foot * body_.legs) * Vec3(side, 1, 1);
    }
    Vec3 legRootOf(const Pose& hips, float side) const {
        return hips.position + hips.rotation * (body_.legRoot() * Vec3(side, 1, 1));
    }

    Vec3 hipsOf(const Posture& posture, Quat pelvis) const {
        Vec3 hips = posture.hips * body_.legs + kUp * body_.hipHeight();
        hips.y = lerp(hips.y, kSeatHeight + kHipsAboveSeat, posture.seated);
        // A little less than the limit in Limb, so the hips sink before a leg's reach is cut short
        // and its foot is pulled away.
        const float leg = (body_.thigh() + body_.shin()) * 0.997f;
        for (float side : {1.0f, -1.0f}) {
            const Vec3 up =
                legRootOf({hips, pelvis}, side) - ankleOf(side > 0 ? posture.rightLeg : posture.leftLeg, side);
            // With a leg of 0.8 and a foot 0.48 away along the ground, the hip can be 0.64 above
            // the ankle; at 0.75 it sinks by 0.11. The second leg starts from the lowered hips, so
            // the greater need wins.
            hips.y -= std::max(0.0f, up.y - std::sqrt(std::max(0.0f, leg * leg - squaredLength(flat(up)))));
        }
        return hips;
    }

    void addArm(const Posture::Arm& arm, float side, Quat chest) {
        const Vec3 mirror{side, 1, 1};
        // A hanging hand keeps clear of a wide body.
        const float girth = std::max(0.17f * body_.hips, 0.16f * body_.waist) + 0.04f - body_.shoulderOnChest().x;
        // Full for a hand one arm's length down and gone at shoulder height: a girth of 0.05 moves
        // a hand at -0.5 outwards by 0.025.
        const Vec3 clearance = kRight * (std::max(girth, 0.0f) * clamp01(-arm.hand.y));
        const Vec3 reach = (arm.hand * (body_.upperArm() + body_.forearm()) + clearance) * mirror;
        const Limb limb(reach, body_.upperArm(), body_.forearm(), arm.elbow * mirror, -1);
        // Limb works in the figure's space, so the parent's rotation is taken off. A turn of the
        // chest therefore moves the shoulder but not the direction of the reach.
        turn("Arm", suffix(side), glm::conjugate(chest) * limb.upper);
        turn("Forearm", suffix(side), glm::conjugate(limb.upper) * limb.lower);
        turn("Hand", suffix(side), euler(0, -arm.twist * side, arm.wrist * side));
        // Before mirroring, a grip of 0 gives 15 degrees, 0.2 gives -6 and 1 gives -90.
        const float curl = (15 - kFistDegrees * arm.grip) * side;
        turn("Fingers", suffix(side), euler(0, 0, curl));
        turn("Index", suffix(side), euler(0, 0, lerp(curl * 0.85f, 18 * side, arm.pointing)));
    }

    void addLeg(const Posture::Leg& leg, float side, const Pose& hips) {
        const Vec3 reach = ankleOf(leg, side) - legRootOf(hips, side);
        // Uses the same splay as the foot, so the knee bends over the toes.
        const Vec3 knee = cross(reach, euler(0, leg.splay * side, 0) * kRight);
        const Limb limb(reach, body_.thigh(), body_.shin(), knee, 1);
        turn("Thigh", suffix(side), glm::conjugate(hips.rotation) * limb.upper);
        turn("Shin", suffix(side), glm::conjugate(limb.upper) * limb.lower);
        // Takes off the leg's rotation, so a pitch of 0 keeps the sole level however the knee
        // bends.
        turn("Foot", suffix(side), glm::conjugate(limb.lower) * euler(leg.pitch, leg.splay * side, 0));
    }

    const Physique& body_;
    Clip::Keys hips_;
    Clip::Keys jaw_;
    Clip::Keys lids_;
    Clip::Keys view_;
    std::vector<std::pair<std::string, std::vector<Quat>>> turns_;
    size_t joint_ = 0;
};

}  // namespace

Posture mix(const Posture& a, const Posture& b, float share) {
    const auto between = [share](const auto& from, const auto& to) { return lerpUnclamped(from, to, share); };
    // The values follow the order of the fields in Posture. A field added there but not here would
    // fall back to its default between keys.
    return {between(a.hips, b.hips),         between(a.pelvis, b.pelvis), between(a.chest, b.chest),
            between(a.head, b.head),         between(a.jaw, b.jaw),       between(a.frown, b.frown),
            between(a.eyes, b.eyes),         between(a.seated, b.seated), between(a.pull, b.pull),
            mix(a.right, b.right, share),    mix(a.left, b.left, share),  mix(a.rightLeg, b.rightLeg, share),
            mix(a.leftLeg, b.leftLeg, share)};
}

Motion through(std::vector<PostureKey> keys) {
    return [keys = std::move(keys)](float time) {
        // Needs at least one key, and times in ascending order. `next` is strictly later than
        // `time` and the key before it is not, so the span between them is never 0.
        const auto next = std::ranges::upper_bound(keys, time, {}, &PostureKey::time);
        if (next == keys.begin()) return next->posture;
        const PostureKey& last = *(next - 1);
        if (next == keys.end()) return last.posture;
        return mix(last.posture, next->posture, eased(next->ease, inverseLerp(last.time, next->time, time)));
    };
}

Clip perform(Clip clip, const Physique& physique, const Motion& motion) {
    Take take(physique);
    // Rounded up and then spread evenly, so the last sample falls on the clip's very end. The
    // length must be above 0.
    const int steps = int(std::ceil(clip.length() * Clip::kSamplesPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const float time = clip.length() * float(step) / float(steps);
        take.add(time, motion(time));
    }
    take.writeTo(clip);
    return clip;
}

float swing(float seconds, float period, float lag) { return std::sin(2 * kPi * (seconds / period - lag)); }

}  // namespace vant

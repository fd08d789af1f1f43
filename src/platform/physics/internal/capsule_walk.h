#pragma once

#include "platform/physics/internal/narrow_phase.h"

namespace vant {

/// One move of an upright capsule among the pieces around it. Every change of its place is swept, so it cannot get to
/// the other side of anything.
class CapsuleWalk {
public:
    struct Limits {
        float stepOffset;
        float leastGroundNormalY;
    };

    struct Progress {
        Vec3 center;
        std::vector<SweepHit> hits;
        bool isGrounded = false;
    };

    CapsuleWalk(std::vector<Piece> surroundings, Vec3 center, float radius, float height, Limits limits);

    /// Gets out of what has moved into it.
    void recover();
    /// Grows evenly up and down where there is room, else where it can, and no further than it fits.
    void growTo(float height);
    void move(Vec3 displacement);

    const Progress& progress() const { return now_; }
    float height() const { return 2 * (shape_.getHalfHeight() + shape_.getRadius()); }

private:
    /// How a blocked move goes on.
    enum class Slide { Freely, Walking, Falling };

    void setHeight(float height);
    float feet() const { return now_.center.y - height() / 2; }
    std::optional<SweepHit> firstHit(Vec3 direction, float length) const;
    float room(Vec3 direction, float length) const;
    bool isGround(const SweepHit& hit) const;
    void slide(Vec3 displacement, Slide manner);
    void walk(Vec3 displacement);
    float heightOfStepMet(const Progress& start) const;
    bool stepUp(Vec3 displacement, float rise);

    std::vector<Piece> surroundings_;
    btCapsuleShape shape_;
    Limits limits_;
    Progress now_;
};

}  // namespace vant

#include "platform/physics/internal/capsule_walk.h"

#include <utility>

#include "platform/physics/internal/physics_system.h"

namespace vant {
namespace {

constexpr float kSkin = PhysicsSystem::kControllerSkin;
constexpr float kLeastMove = 1e-5f;
constexpr int kMostSlides = 5;
constexpr int kMostRecoveries = 4;
/// A contact whose normal points up less than this is on a wall, not on an edge.
constexpr float kLeastEdgeNormalY = 0.05f;

}  // namespace

CapsuleWalk::CapsuleWalk(std::vector<Piece> surroundings, Vec3 center, float radius, float height, Limits limits)
    : surroundings_(std::move(surroundings)), shape_(radius, 0), limits_(limits), now_{center} {
    setHeight(height);
}

void CapsuleWalk::setHeight(float height) {
    shape_ = btCapsuleShape(shape_.getRadius(), std::max(0.0f, height - 2 * shape_.getRadius()));
}

std::optional<SweepHit> CapsuleWalk::firstHit(Vec3 direction, float length) const {
    std::optional<SweepHit> first;
    for (const Piece& piece : surroundings_) {
        const std::optional<SweepHit> hit = sweep(shape_, {now_.center, direction}, length, kSkin, piece);
        if (hit && (!first || hit->distance < first->distance)) first = hit;
    }
    return first;
}

float CapsuleWalk::room(Vec3 direction, float length) const {
    const std::optional<SweepHit> hit = firstHit(direction, length + kSkin);
    return hit ? std::min(hit->distance, length) : length;
}

bool CapsuleWalk::isGround(const SweepHit& hit) const {
    const Separation& contact = hit.contact;
    if (contact.normal.y >= limits_.leastGroundNormalY) return true;
    if (contact.normal.y < kLeastEdgeNormalY) return false;
    // The edge of a step meets the round foot at a slant, so look at the surface just behind the edge.
    constexpr float kBehind = 0.02f, kAbove = 0.05f;
    const Ray probe{contact.point - normalized(flat(contact.normal)) * kBehind + kUp * kAbove, kDown};
    const std::optional<SurfaceHit> top = intersect(probe, 2 * kAbove, *hit.collider);
    return top && top->normal.y >= limits_.leastGroundNormalY;
}

void CapsuleWalk::recover() {
    for (int i = 0; i < kMostRecoveries; ++i) {
        const float width = 2 * shape_.getRadius();
        const Bounds own = grown(Bounds::around(now_.center, {width, height(), width}), kSkin);
        Separation deepest;
        for (const Piece& piece : surroundings_) {
            // Loose things make way by themselves.
            if (piece.owner->movesFreely() || !piece.bounds.overlaps(own)) continue;
            const Separation found = separation(shape_, toBullet(Pose{now_.center}), piece);
            if (found.gap < deepest.gap) deepest = found;
        }
        if (deepest.gap >= kSkin / 4) break;
        slide(deepest.normal * (kSkin - deepest.gap), Slide::Freely);
    }
    now_.hits.clear();
}

void CapsuleWalk::growTo(float wanted) {
    const float missing = wanted - height();
    if (missing < kLeastMove) return;
    const float below = room(kDown, missing), above = room(kUp, missing);
    const float growth = std::min(missing, below + above);
    const float downwards = std::min(std::max(growth / 2, growth - above), below);
    now_.center.y += growth / 2 - downwards;
    setHeight(height() + growth);
}

void CapsuleWalk::move(Vec3 displacement) {
    if (displacement.y > 0) {
        slide(kUp * displacement.y, Slide::Freely);
        return slide(flat(displacement), Slide::Walking);
    }
    walk(flat(displacement));
    slide(kUp * displacement.y, Slide::Falling);
}

void CapsuleWalk::slide(Vec3 displacement, Slide manner) {
    const Vec3 wish = displacement;
    std::optional<Vec3> formerPlane;
    for (int i = 0; i < kMostSlides && length(displacement) > kLeastMove; ++i) {
        const float way = length(displacement);
        const Vec3 direction = displacement / way;
        // Looking a little further makes the ground count however gently the capsule is pressed onto it.
        const std::optional<SweepHit> hit = firstHit(direction, way + kSkin);
        if (!hit || hit->distance > way) {
            now_.center += displacement;
            return;
        }
        now_.center += direction * hit->distance;
        now_.hits.push_back(*hit);
        if (manner == Slide::Falling && isGround(*hit)) break;

        const Vec3 rest = direction * (way - hit->distance);
        Vec3 plane = hit->contact.normal;
        const bool isSlope = plane.y >= limits_.leastGroundNormalY;
        if (manner == Slide::Walking && isSlope) {
            displacement = flat(rest) - kUp * dot(flat(rest), plane) / plane.y;
        } else {
            // To a walker all that is steep is a wall: it lifts him no more than it presses him down.
            if (manner == Slide::Walking && dot(rest, flat(plane)) < 0) plane = normalized(flat(plane));
            displacement = projectOnPlane(rest, plane);
        }
        if (formerPlane && dot(displacement, *formerPlane) < -kLeastMove) {
            const Vec3 crease = normalized(cross(plane, *formerPlane));
            displacement = crease * dot(rest, crease);
        }
        if (dot(displacement, wish) <= 0) break;
        formerPlane = plane;
    }
    // A fall that was not free has ended on the ground, or wedged between steep sides, which carry just as well.
    if (manner == Slide::Falling && wish.y < -kLeastMove) now_.isGrounded = true;
}

void CapsuleWalk::walk(Vec3 displacement) {
    const Progress start = now_;
    slide(displacement, Slide::Walking);
    const float rise = heightOfStepMet(start);
    if (rise <= 0) return;

    const Progress level = std::exchange(now_, start);
    const bool hasStepped = stepUp(displacement, rise);
    if (!hasStepped || dot(now_.center - level.center, normalized(displacement)) <= kLeastMove) now_ = level;
}

/// 0 when nothing low was in the way. Rising no more than needed lets the capsule over a sill under a low lintel.
float CapsuleWalk::heightOfStepMet(const Progress& start) const {
    const float ground = start.center.y - height() / 2 - kSkin;
    float rise = 0;
    for (const SweepHit& hit : now_.hits) {
        const Separation& contact = hit.contact;
        const float top = contact.point.y - ground;
        if (contact.normal.y >= limits_.leastGroundNormalY || contact.normal.y < -kLeastEdgeNormalY) continue;
        if (contact.normal.y < kLeastEdgeNormalY) {
            if (limits_.stepOffset > shape_.getRadius() * (1 - kLeastEdgeNormalY)) rise = limits_.stepOffset;
        } else if (top <= limits_.stepOffset + kSkin) {
            rise = std::max(rise, top);
        }
    }
    return rise;
}

bool CapsuleWalk::stepUp(Vec3 displacement, float rise) {
    const float highestGround = feet() + limits_.stepOffset;
    rise = room(kUp, rise + kSkin);
    now_.center.y += rise;
    slide(displacement, Slide::Walking);
    const std::optional<SweepHit> landing = firstHit(kDown, rise + kSkin);
    now_.center.y -= landing ? std::min(landing->distance, rise) : rise;
    return !landing || (isGround(*landing) && landing->contact.point.y <= highestGround);
}

}  // namespace vant

/*
 * Holds the maths for movement, angles, rotations and boxes. Angles go in and come out in degrees,
 * and are turned into radians only around the trigonometric calls. Vectors shorter than kTiny
 * normalize to zero, and the rotation functions test for that zero to handle directions that don't
 * define a turn.
 */
#include "platform/math.h"

namespace vant {
namespace {

constexpr float kTiny = 1e-5f;

template <class T>
T damp(T current, T target, T& velocity, float smoothSeconds, float elapsed) {
    // A critically damped spring, which reaches the target without swinging around it when started
    // at rest. The lower limit keeps a smoothing time of 0 from dividing by zero.
    const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-stiffness * elapsed);
    const T offset = current - target;
    // Uses the velocity from before the step, so it must be worked out before velocity is
    // overwritten.
    const T push = (velocity + offset * stiffness) * elapsed;
    velocity = (velocity - push * stiffness) * decay;
    return target + (offset + push) * decay;
}

/// Rounding leaves a hair below zero where zero is meant, and that must not read as 360.
float readableAngle(float angleInRadians) {
    const float angle = wrap(degrees(angleInRadians), 360);
    return angle > 360 - 1e-3f ? 0 : angle;
}

Vec3 anyPerpendicular(Vec3 direction) {
    // Crossing with an axis nearly parallel to the direction would give almost nothing, so a
    // direction close to X is crossed with up instead.
    return normalized(cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

}  // namespace

float inverseLerp(float from, float to, float value) { return from == to ? 0 : clamp01((value - from) / (to - from)); }

float smoothStep(float from, float to, float factor) {
    const float t = clamp01(factor);
    return lerp(from, to, t * t * (3 - 2 * t));
}

float moveTowards(float current, float target, float maxStep) {
    // Landing on the target when it is within reach keeps the value from jumping back and forth
    // across it.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    return distance(current, target) <= maxStep ? target : current + normalized(target - current) * maxStep;
}

// floor rounds down for negative values too, so wrap(-30, 360) is 330, where fmod would give -30.
float wrap(float value, float span) { return span > 0 ? value - std::floor(value / span) * span : 0; }

// Rises to span and falls back: with a span of 3, a value of 4 wraps to 4 within 6, lies 1 from
// the peak, and gives 2.
float pingPong(float value, float span) { return span - std::abs(wrap(value, span * 2) - span); }

float deltaAngle(float from, float to) {
    // The result is above -180 and at most 180. From 10 to 350 the wrapped turn is 340, which
    // becomes -20.
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float elapsed) {
    return damp(current, target, velocity, smoothSeconds, elapsed);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float elapsed) {
    return damp(current, target, velocity, smoothSeconds, elapsed);
}

Vec2 normalized(Vec2 vector) { return Vec2(normalized(Vec3(vector, 0))); }

Vec3 normalized(Vec3 vector) {
    const float size = length(vector);
    return size > kTiny ? vector / size : Vec3(0);
}

Vec3 clampLength(Vec3 vector, float maxLength) {
    return length(vector) > maxLength ? normalized(vector) * maxLength : vector;
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = normalized(normal);
    return vector - unit * dot(vector, unit);
}

float angleBetween(Vec3 a, Vec3 b) {
    if (length(a) <= kTiny || length(b) <= kTiny) return 0;
    // atan2 stays exact for nearly parallel vectors, where the arc cosine of the dot product loses
    // its digits. It needs no unit vectors either.
    return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Perpendicular to the axis, or with no axis, the angle counts as positive.
    return angleBetween(from, to) * (dot(axis, cross(from, to)) < 0 ? -1.0f : 1.0f);
}

Quat euler(float pitch, float yaw, float roll) {
    // Read from the right: roll turns first, then pitch, then yaw. toEuler relies on this order.
    return rotationAbout(kUp, yaw) * rotationAbout(kRight, pitch) * rotationAbout(kForward, roll);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Looking up gives a negative pitch, which readableAngle reports from the top: 30 degrees up
    // reads as 330.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    if (level < 1e-4f) return {readableAngle(pitch), readableAngle(std::atan2(-right.z, right.x)), 0};
    return {readableAngle(pitch), readableAngle(std::atan2(forward.x, forward.z)),
            readableAngle(std::atan2(right.y, up.y))};
}

Quat rotationAbout(Vec3 axis, float angle) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(radians(angle), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = normalized(cross(up, z));
    // Forward lies along up, or up is zero, so no sideways axis exists. The shortest turn from
    // kForward is used instead.
    if (x == Vec3(0)) return rotationBetween(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    const Vec3 axis = normalized(cross(normalized(from), normalized(to)));
    // The cross product vanishes for equal and for opposite directions. Opposite ones need a half
    // turn, for which any perpendicular axis will do; for equal ones the angle is 0 and the axis
    // doesn't matter.
    return rotationAbout(axis == Vec3(0) ? anyPerpendicular(normalized(from)) : axis, angleBetween(from, to));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way, so the result is at most 180.
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat lerp(Quat from, Quat to, float factor) {
    const float t = clamp01(factor);
    // Flipping one end when the dot product is negative keeps the blend on the shorter way round.
    return glm::normalize(from * (1 - t) + (dot(from, to) < 0 ? -to : to) * t);
}

Quat slerp(Quat from, Quat to, float factor) { return glm::normalize(glm::slerp(from, to, clamp01(factor))); }

Quat rotateTowards(Quat current, Quat target, float maxAngle) {
    const float angle = angleBetween(current, target);
    // With 90 degrees to go and a limit of 30, this slerps a third of the way. For a limit of 0 or
    // more, the division is reached only when angle is above 0.
    return angle <= maxAngle ? target : slerp(current, target, maxAngle / angle);
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales first, then rotates, then moves.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::contains(Vec3 point) const { return closestPoint(point) == point; }

bool Bounds::overlaps(const Bounds& other) const {
    // Boxes that only touch count as overlapping, unlike Rect::overlaps.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 extent = size();
    // Absolute values add up what each turned axis covers, so the result encloses the turned box
    // and may be larger. A unit cube turned by 45 degrees about Y becomes about 1.41 wide.
    return around(Vec3(matrix * Vec4(center(), 1)), glm::abs(Vec3(matrix[0])) * extent.x +
                                                        glm::abs(Vec3(matrix[1])) * extent.y +
                                                        glm::abs(Vec3(matrix[2])) * extent.z);
}

bool Rect::contains(Vec2 point) const {
    // The far edges are left out, so a point on the border of two adjoining rectangles belongs to
    // one of them.
    return glm::all(glm::lessThanEqual(origin, point)) && glm::all(glm::lessThan(point, max()));
}

bool Rect::overlaps(const Rect& other) const {
    return glm::all(glm::lessThan(origin, other.max())) && glm::all(glm::lessThan(other.origin, max()));
}

}  // namespace vant

#pragma once

// Space is left-handed: +X right, +Y up, +Z forward, in metres. Angles are degrees.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace vant {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Default-constructed, it is no rotation.
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

constexpr float kPi = 3.14159265358979f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kBack{0, 0, -1};

constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T lerpUnclamped(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}
constexpr float lerp(float from, float to, float factor) { return lerpUnclamped(from, to, clamp01(factor)); }
inline Vec2 lerp(Vec2 from, Vec2 to, float factor) { return lerpUnclamped(from, to, clamp01(factor)); }
inline Vec3 lerp(Vec3 from, Vec3 to, float factor) { return lerpUnclamped(from, to, clamp01(factor)); }
/// Where `value` lies between the two ends, within 0..1.
float inverseLerp(float from, float to, float value);
float smoothStep(float from, float to, float factor);
float moveTowards(float current, float target, float maxStep);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);
/// Wraps `value` into 0..`span`, negative values too.
float wrap(float value, float span);
/// Goes from 0 up to `span` and back down as `value` grows.
float pingPong(float value, float span);
/// The shortest signed turn from one angle to another, within -180..180.
float deltaAngle(float from, float to);
/// A critically damped approach that takes about `smoothSeconds`. `velocity` carries over between calls.
float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float elapsed);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float elapsed);

/// Unit length, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
inline float squaredLength(Vec3 vector) { return dot(vector, vector); }
/// The vector without its height.
inline Vec3 flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
Vec3 clampLength(Vec3 vector, float maxLength);
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
/// Within 0..180; 0 when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Roll is applied first, then pitch, then yaw. Positive yaw turns right and positive pitch looks down.
Quat euler(float pitch, float yaw, float roll);
inline Quat euler(Vec3 angles) { return euler(angles.x, angles.y, angles.z); }
/// Pitch, yaw and roll, each within 0..360; the pitch within 0..90 or 270..360.
Vec3 toEuler(Quat rotation);
Quat rotationAbout(Vec3 axis, float angle);
/// Turns +Z to `forward`. No rotation when `forward` is zero.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat rotationBetween(Vec3 from, Vec3 to);
float angleBetween(Quat a, Quat b);
Quat lerp(Quat from, Quat to, float factor);
Quat slerp(Quat from, Quat to, float factor);
Quat rotateTowards(Quat current, Quat target, float maxAngle);

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 point) const;
    bool overlaps(const Bounds& other) const;
    Vec3 closestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    void include(Vec3 point);
    /// The smallest box that holds this one after the transformation.
    Bounds transformed(const Mat4& matrix) const;
};

/// A rectangle by its bottom left corner.
struct Rect {
    Vec2 origin;
    Vec2 size;

    Vec2 center() const { return origin + size * 0.5f; }
    Vec2 max() const { return origin + size; }
    bool contains(Vec2 point) const;
    bool overlaps(const Rect& other) const;
};

}  // namespace vant

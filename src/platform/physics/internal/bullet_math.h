/*
 * Converts vectors, rotations and poses to Bullet's types and back, and compares Bullet transforms
 * with a tolerance for rounding.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math.h"

namespace vant {

inline btVector3 toBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
// Bullet takes w last, while Quat's constructor takes it first; mixing them up compiles but gives
// another rotation.
inline btQuaternion toBullet(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline btTransform toBullet(const Pose& pose) { return btTransform(toBullet(pose.rotation), toBullet(pose.position)); }

inline Vec3 fromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Pose fromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {fromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

inline Bounds grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

/// True when the two differ by no more than rounding.
inline bool isSamePlace(const btTransform& a, const btTransform& b) {
    // Squared to match distance2, which saves the roots. A shift of 1 mm gives 1e-6, well above
    // the 4e-8 allowed.
    constexpr float kSquaredTolerance = 2e-4f * 2e-4f;
    // Rows of a rotation have length one, so for small turns their distance is about the angle in
    // radians.
    for (int row = 0; row < 3; ++row) {
        if (a.getBasis()[row].distance2(b.getBasis()[row]) > kSquaredTolerance) return false;
    }
    return a.getOrigin().distance2(b.getOrigin()) <= kSquaredTolerance;
}

}  // namespace vant

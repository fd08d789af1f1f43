#pragma once

#include "platform/physics/queries.h"
#include "platform/scene.h"

namespace vant {

/// The view of an enemy that sees everything in front of it, in degrees to either side.
constexpr float kHalfSpaceView = 90;

inline float horizontalDistance(Vec3 a, Vec3 b) { return length(flat(a - b)); }

/// Whether the point lies at most that many degrees off the way that the eyes face.
bool isInView(const Object& eyes, Vec3 point, float maxAngle);

/// The first object on the way from the eyes towards the point, within the range; empty when there is none.
Ref<Object> firstInSight(const Object& eyes, Vec3 point, float range, LayerMask layers);

/// Whether that first object is tagged as the player.
bool isPlayerInSight(const Object& eyes, Vec3 point, float range, LayerMask layers);

/// Turns the enemy towards the point without tilting it.
void turnToFace(Object& enemy, Vec3 point);

/// The wait after an alert before the next may sound.
Routine waitBetweenAlerts(float extraSeconds);

}  // namespace vant

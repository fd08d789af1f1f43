#pragma once

// Tweens move objects along smooth paths, in scaled time.

#include "platform/animation/ease.h"
#include "platform/animation/spline.h"
#include "platform/scene.h"

namespace vant {

/// A named line through points in the world.
class TweenPath : public Component {
public:
    std::string pathName;
    std::vector<Vec3> nodes;
};

/// The nodes of the scene's path of that name. A missing path is an error and has none.
std::vector<Vec3> findTweenPath(std::string_view pathName);

/// Carries the object through the nodes, in place of any tween that it had, and calls `arrived` at the last one.
/// The tween ends without that call when the object is deactivated or destroyed.
void moveAlong(Object& object, std::vector<Vec3> nodes, float seconds, Ease ease = Ease::Linear,
               std::function<void()> arrived = {});

bool isTweening(const Object& object);
void pauseTweens(const Object& object);
void resumeTweens(const Object& object);
/// Objects stay where they are, and nobody is told of an arrival.
void stopTweens(const Object& object);
void stopAllTweens();

}  // namespace vant

#pragma once

// The machines that move about. Each stands on its object's origin, faces forward and has no collider yet.

#include "platform/animation.h"
#include "platform/figure.h"

namespace vant {

struct SpiderRobot {
    Ref<JointedRenderer> renderer;
    /// On the head, with a weight of 0 and no source yet.
    Ref<LookAtConstraint> gaze;
    /// The ball of lightning on its back.
    Ref<Object> charge;
};
/// About 1.5 m across and 0.9 m tall. Its six legs step by themselves as the object moves over solid ground.
SpiderRobot addSpiderRobot(Object& root);

/// 0.5 m across. The animator's states are "idle" and "run".
Animator& addRobotVacuum(Object& root, Color lamp = Color::hex(0xff3b2e));

/// 1.6 m tall. The animator's states are "mop", "idle" and "fall", which raises "land" and "done".
Animator& addCleaningRobot(Object& root);

}  // namespace vant

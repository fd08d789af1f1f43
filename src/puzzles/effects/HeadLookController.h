#pragma once

#include "platform/scene.h"

namespace vant {

/// A chain of joints that bends towards the target. Angles are degrees.
struct BendingSegment {
    Ref<Object> firstTransform;  ///< Its parent is the chain's frame of reference.
    Ref<Object> lastTransform;   ///< The head end.
    float thresholdAngleDifference = 0;
    float bendingMultiplier = 0.6f;
    float maxAngleDifference = 30;
    float maxBendingAngle = 80;
    float responsiveness = 5;

    float angleH = 0, angleV = 0;
    Vec3 dirUp;
    Vec3 referenceLookDir, referenceUpDir;
    int chainLength = 0;
    std::vector<Quat> origRotations;  ///< The first joint's first.
};

/// A joint, such as a shoulder, that is turned back after the bending.
struct NonAffectedJoints {
    Ref<Object> joint;
    float effect = 0;
};

/// Bends a character, on top of its animation, to look at where the player started.
class HeadLookController : public Component {
public:
    Ref<Object> rootNode;
    std::vector<BendingSegment> segments;
    std::vector<NonAffectedJoints> nonAffectedJoints;
    Vec3 headLookVector = kForward;
    Vec3 headUpVector = kUp;
    Ref<Object> miPlayer;
    Vec3 target;
    float effect = 1;
    bool overrideAnimation = false;  ///< Start from the rest pose each frame.

    /// The signed angle from one direction to another, seen along the axis.
    static float AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis);

private:
    void onFirstFrame() override;
    void onLateFrame() override;
    void rememberRestPose(BendingSegment& segment) const;
    void bend(BendingSegment& segment) const;
};

}  // namespace vant

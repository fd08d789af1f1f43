/*
 * Turns chains of joints towards a fixed point after the animation has posed them. The first frame
 * stores each chain's rest directions in the space of its first joint's parent, and every late
 * frame measures the target against them, smooths the two angles and shares the turn among the
 * joints. The directions of the non-affected joints are read before any chain bends, so that they
 * can be turned back afterwards.
 */
#include "puzzles/effects/HeadLookController.h"

#include "flow/game/GameGestor.h"

namespace vant {
namespace {

/// How fast a chain's up direction follows, a second.
constexpr float kUpResponsiveness = 5;

float signOf(float value) { return value < 0 ? -1.0f : 1.0f; }

// A share of 0 leaves `from` as it is and 1 gives the direction of `to`; the length stays that of
// `from`.
Vec3 turnedTowards(Vec3 from, Vec3 to, float share) { return slerp(Quat(), rotationBetween(from, to), share) * from; }

/// The unit direction nearest to `up` that is square to `look`.
Vec3 squaredUp(Vec3 look, Vec3 up) { return normalized(projectOnPlane(up, look)); }

Vec3 directionToFirstChild(const Object& joint) {
    const Ref<Object> child = joint.child(0);
    return child ? child->position() - joint.position() : Vec3(0);
}

Quat referenceFrame(const BendingSegment& segment) { return segment.firstTransform->parent()->rotation(); }

/// From the head end up to the first joint.
Refs<Object> jointsOf(const BendingSegment& segment) {
    Refs<Object> joints{segment.lastTransform};
    while (joints.back() != segment.firstTransform && joints.back()->parent())
        joints.push_back(joints.back()->parent());
    return joints;
}

/// How far the chain bends for a target that is `offset` degrees away.
float bendFor(const BendingSegment& segment, float offset) {
    const float beyondThreshold = std::max(0.0f, std::abs(offset) - segment.thresholdAngleDifference);
    // The second term limits how far the chain may lag behind the target. With the default
    // settings an offset of 50 gives max(30, 20) = 30, 100 gives max(60, 70) = 70, and 120 gives
    // 90, which is cut to 80.
    const float bend =
        std::max(beyondThreshold * std::abs(segment.bendingMultiplier), std::abs(offset) - segment.maxAngleDifference);
    return signOf(offset) * signOf(segment.bendingMultiplier) * std::min(bend, segment.maxBendingAngle);
}

}  // namespace

float HeadLookController::AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis) {
    // Both directions are flattened first, so that only the turn about the axis counts.
    dirA = projectOnPlane(dirA, axis);
    dirB = projectOnPlane(dirB, axis);
    return angleBetween(dirA, dirB) * signOf(dot(axis, cross(dirA, dirB)));
}

void HeadLookController::onFirstFrame() {
    if (!rootNode) rootNode = object();
    miPlayer = GameGestor::Instance->elPlayer;
    target = miPlayer->position();
    for (BendingSegment& segment : segments) rememberRestPose(segment);
}

void HeadLookController::rememberRestPose(BendingSegment& segment) const {
    // Takes a direction from the root's space to the reference frame. The pose at this moment
    // becomes the rest pose, so the character should be looking straight ahead.
    const Quat rootToReference = inverse(referenceFrame(segment)) * rootNode->rotation();
    segment.referenceLookDir = rootToReference * normalized(headLookVector);
    segment.referenceUpDir = rootToReference * normalized(headUpVector);
    segment.angleH = segment.angleV = 0;
    segment.dirUp = segment.referenceUpDir;

    segment.origRotations.clear();
    for (const Ref<Object>& joint : jointsOf(segment)) segment.origRotations.push_back(joint->localRotation());
    // The walk went from the head end upwards, while the list is kept from the first joint down.
    std::ranges::reverse(segment.origRotations);
    segment.chainLength = int(segment.origRotations.size());
}

void HeadLookController::onLateFrame() {
    // Without elapsed time the angles would not move, yet the bend would still be multiplied onto
    // the joints' current rotations.
    if (frameTime() == 0) return;
    std::vector<Vec3> unbent;
    for (const NonAffectedJoints& limb : nonAffectedJoints) unbent.push_back(directionToFirstChild(*limb.joint));

    for (BendingSegment& segment : segments) bend(segment);

    for (size_t i = 0; i < nonAffectedJoints.size(); ++i) {
        Object& joint = *nonAffectedJoints[i].joint;
        const Vec3 bent = directionToFirstChild(joint);
        // An effect of 0 restores the direction from before the bending; 1 lets the joint follow
        // the chain fully.
        const Vec3 wanted = turnedTowards(unbent[i], bent, nonAffectedJoints[i].effect);
        joint.setRotation(rotationBetween(bent, wanted) * joint.rotation());
    }
}

void HeadLookController::bend(BendingSegment& segment) const {
    const Refs<Object> joints = jointsOf(segment);
    if (overrideAnimation) {
        // The two lists run in opposite orders: in a chain of three, the head end at 0 takes entry
        // 2.
        for (size_t i = 0; i < joints.size(); ++i)
            joints[i]->setLocalRotation(segment.origRotations.at(joints.size() - 1 - i));
    }

    const Quat frame = referenceFrame(segment);
    const Vec3 restLook = segment.referenceLookDir, restUp = segment.referenceUpDir;
    const Vec3 goal = inverse(frame) * normalized(target - segment.lastTransform->position());
    const float sideways = AngleAroundAxis(restLook, goal, restUp);
    // Compares the goal with its own shadow on the level plane, which leaves only the height.
    const float upwards = AngleAroundAxis(projectOnPlane(goal, restUp), goal, cross(restUp, goal));
    // Covers a part of the remaining angle each frame: a responsiveness of 5 and a frame of 0.02 s
    // close a tenth of it.
    segment.angleH = lerp(segment.angleH, bendFor(segment, sideways), frameTime() * segment.responsiveness);
    segment.angleV = lerp(segment.angleV, bendFor(segment, upwards), frameTime() * segment.responsiveness);

    const Vec3 look = normalized(rotationAbout(restUp, segment.angleH) *
                                 rotationAbout(cross(restUp, restLook), segment.angleV) * restLook);
    segment.dirUp =
        squaredUp(look, turnedTowards(segment.dirUp, squaredUp(look, restUp), frameTime() * kUpResponsiveness));

    const Quat wholeBend = frame * lookRotation(look, segment.dirUp) * inverse(frame * lookRotation(restLook, restUp));
    // Turning a joint carries those below it, so the steps add up along the chain. With three
    // joints and an effect of 1 each adds a third, and the head end gets the whole bend.
    const Quat step = slerp(Quat(), wholeBend, effect / float(segment.chainLength));
    for (const Ref<Object>& joint : joints) joint->setRotation(step * joint->rotation());
}

}  // namespace vant

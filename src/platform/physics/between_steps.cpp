/*
 * Places moving bodies between their last two step poses for drawing. drawnPose() answers for one
 * body and falls back to the object's own pose; BodiesAsDrawn shifts those that qualify and puts
 * them back when it is destroyed.
 */
#include "platform/physics/between_steps.h"

#include "platform/physics/internal/physics_system.h"
#include "platform/scene.h"

namespace vant {

std::optional<Pose> PhysicsSystem::poseBetweenSteps(const BodyState& body) const {
    if (!body.isSimulated || step_ == 0 || body.lastMovedStep != step_) return {};
    const Pose now = body.body.object().pose();
    // An object moved since the step is drawn where it was put, without gliding there.
    if (!isSamePlace(toBullet(now), body.objectPose)) return {};
    const float share = world().unsimulatedSeconds() / kPhysicsStepSeconds;
    return Pose{lerp(body.formerPose.position, now.position, share),
                slerp(body.formerPose.rotation, now.rotation, share)};
}

Pose drawnPose(const Body& body) {
    return physicsSystem().poseBetweenSteps(PhysicsSystem::stateOf(body)).value_or(body.object().pose());
}

BodiesAsDrawn::BodiesAsDrawn() {
    for (const BodyState* body : physicsSystem().freeBodiesParentsFirst()) {
        Object& object = body->body.object();
        if (const std::optional<Pose> drawn = physicsSystem().poseBetweenSteps(*body)) {
            shifts_.push_back({&object, *drawn, {object.localPosition(), object.localRotation()}});
        }
    }
    // Only after the poses are gathered: a shifted parent carries its children, whose poses would
    // then be read wrong.
    for (const Shift& shift : shifts_) shift.object->setPose(shift.drawn);
}

BodiesAsDrawn::~BodiesAsDrawn() {
    for (const Shift& shift : shifts_) {
        shift.object->setLocalPosition(shift.trueLocal.position);
        shift.object->setLocalRotation(shift.trueLocal.rotation);
    }
}

}  // namespace vant

/*
 * Switches a figure between animation and physics. The bodies' kinematic flag is the real state:
 * notice() compares it with `wasLimp_` on physics steps, late frames and after fall() or getUp(),
 * and runs topple() or rise() once per change. While the figure is limp its limb poses are
 * recorded each late frame, so that rise() can fade from them into the animation.
 */
#include "platform/figure/ragdoll.h"

#include "platform/animation/animator.h"
#include "platform/physics.h"

namespace vant {
namespace {

constexpr float kRisingFade = 0.45f;
constexpr float kLimbDamping = 2.5f;
constexpr float kToppleSpeed = 0.9f;

}  // namespace

Ragdoll& Ragdoll::addTo(Object& root, const FigureModel& model) {
    const Wiring wiring;
    Ragdoll& ragdoll = root.add<Ragdoll>();
    for (const FigureModel::Bone& bone : model.bones()) {
        if (!bone.limb) continue;
        const RagdollLimb& limb = *bone.limb;
        Object& part = *root.findDescendant(bone.name);
        auto& collider = part.add<CapsuleCollider>(limb.radius, limb.height, limb.center);
        collider.enabled = false;
        auto& body = part.add<Body>(true);
        body.mass = limb.mass;
        body.angularDamping = kLimbDamping;
        // The first limb, the hips, is the root and gets no joint. The search for the others
        // starts at the parent, so that a limb does not find its own body, and parents come first,
        // so the body above already exists.
        if (!ragdoll.limbs_.empty()) {
            auto& joint = part.add<Joint>();
            joint.connectedBody = part.parent()->getInParents<Body>();
            joint.minAngle = limb.minPitch;
            joint.maxAngle = limb.maxPitch;
            joint.swingAngle = limb.swing;
        }
        ragdoll.limbs_.push_back({body, collider, bone.position});
    }
    return ragdoll;
}

Refs<Body> Ragdoll::bodies() const {
    Refs<Body> result;
    for (const Limb& limb : limbs_) result.push_back(limb.body);
    return result;
}

bool Ragdoll::isLimp() const { return !limbs_.empty() && !limbs_.front().body->isKinematic(); }

void Ragdoll::fall(Vec3 push) {
    if (const Ref<Animator> animator = object().get<Animator>()) animator->enabled = false;
    for (const Limb& limb : limbs_) limb.body->setKinematic(false);
    // Runs topple() now, so that a push set below replaces its nudge instead of being overwritten
    // by it.
    notice();
    if (push == Vec3(0)) return;

    const auto heightOf = [this](const Limb& limb) { return limb.body->object().position().y - object().position().y; };
    // The floor of 0.1 keeps the division below away from zero. With the top limb at 1.8, one at
    // 0.9 gets half the push.
    float top = 0.1f;
    for (const Limb& limb : limbs_) top = std::max(top, heightOf(limb));
    for (const Limb& limb : limbs_) limb.body->setVelocity(push * (heightOf(limb) / top));
}

void Ragdoll::getUp() {
    if (!isLimp()) return;
    const Vec3 hips = limbs_.front().body->object().position();
    for (const Limb& limb : limbs_) limb.body->setKinematic(true);
    object().translate(flat(hips - object().position()));
    // Must precede notice(), because rise() does nothing while the animator is disabled.
    if (const Ref<Animator> animator = object().get<Animator>()) animator->enabled = true;
    notice();
}

void Ragdoll::onLateFrame() {
    // Comes before the recording, so that in the frame the figure gets up the last lying poses are
    // kept.
    notice();
    if (!wasLimp_) return;
    for (Limb& limb : limbs_) limb.lying = limb.body->object().pose();
}

void Ragdoll::notice() {
    const bool limp = isLimp();
    if (std::exchange(wasLimp_, limp) == limp) return;
    for (const Limb& limb : limbs_) limb.collider->enabled = limp;
    limp ? topple() : rise();
}

/// A figure that stands straight could balance on its locked knees, so its upper body gets a nudge backwards.
void Ragdoll::topple() {
    const float hipHeight = limbs_.front().body->object().position().y;
    for (Limb& limb : limbs_) {
        // Recorded ahead of the height test, so that legs too have a pose if the figure gets up
        // before the next late frame.
        limb.lying = limb.body->object().pose();
        if (limb.lying.position.y < hipHeight) continue;
        limb.body->setVelocity(limb.body->velocity() - object().forward() * kToppleSpeed);
    }
}

void Ragdoll::rise() {
    const Ref<Animator> animator = object().get<Animator>();
    if (!animator || !animator->enabled) return;
    // The object may have been moved and the joints reset meanwhile, but the fade has to start from what was last seen.
    for (const Limb& limb : limbs_) {
        Object& part = limb.body->object();
        part.setPose(limb.lying);
        // Only the hips keep their fallen position. The other limbs keep their rotation but return
        // to their modelled offset from the parent, which removes any drift between the bodies.
        if (&limb != &limbs_.front()) part.setLocalPosition(limb.restPosition);
    }
    // Without a state for getting up, the current state is played again, which still gives a fade.
    animator->play(animator->hasState(risingState) ? risingState : animator->stateName(), kRisingFade);
}

}  // namespace vant

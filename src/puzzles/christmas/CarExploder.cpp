/*
 * Holds a car still as a kinematic body until TriggerExplosion releases it and throws it with a
 * random impulse and spin. Contact with the player makes it kinematic again, and the end of
 * contact schedules its release. hasExploded permits one throw until ResetExplosion.
 */
#include "puzzles/christmas/CarExploder.h"

#include "common/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/collision.h"
#include "platform/random.h"

namespace vant {
namespace {

constexpr float kReleaseDelay = 2.5f;

float eitherWay(float bound) { return chance().between(-bound, bound); }

bool isPlayer(const Collision& collision) { return collision.otherObject().tag == tags::Player; }

}  // namespace

void CarExploder::onWake() {
    rb = object().get<Body>();
    if (rb) {
        rb->setKinematic(true);
    } else {
        logError("{} cannot explode: it has no rigid body", object().name);
    }
}

void CarExploder::TriggerExplosion() {
    if (hasExploded || !rb) return;
    hasExploded = true;
    // Released first, because a kinematic body ignores impulses and torque.
    rb->setKinematic(false);
    // Sideways the blast can go either way, but its y part starts at 0. By default x and z lie
    // within 100 of zero, and y with upwardForce added lies between 300 and 350.
    const Vec3 blast{eitherWay(randomForceRange.x), chance().between(0, randomForceRange.y),
                     eitherWay(randomForceRange.z)};
    rb->addImpulseAt(blast + kUp * upwardForce, explosionPoint ? explosionPoint->position() : object().position());
    rb->addTorque({eitherWay(explosionForce), eitherWay(explosionForce), eitherWay(explosionForce)});
    logInfo("💥 {} explotó!", object().name);
}

void CarExploder::ResetExplosion() {
    hasExploded = false;
    if (rb) {
        rb->halt();
        rb->setKinematic(true);
    }
    logReset();
}

void CarExploder::onCollisionEnter(const Collision& collision) {
    if (!isPlayer(collision)) return;
    logReset();
    rb->setKinematic(true);
    chocando = true;
}

void CarExploder::onCollisionExit(const Collision& collision) {
    if (!isPlayer(collision)) return;
    chocando = false;
    callLater("DelayedRemove", kReleaseDelay, &CarExploder::DelayedRemove);
}

void CarExploder::DelayedRemove() {
    logReset();
    // The player may have touched the car again during the delay, and then it stays held.
    if (!chocando) rb->setKinematic(false);
}

void CarExploder::logReset() const { logInfo("🔄 {} reiniciado", object().name); }

}  // namespace vant

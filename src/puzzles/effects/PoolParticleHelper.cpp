/*
 * Rewinds and empties an emitter both before playing and after stopping, so no old particles show
 * on reuse.
 */
#include "puzzles/effects/PoolParticleHelper.h"

#include "platform/particles.h"

namespace vant {

void PoolParticleHelper::onWake() { system = object().get<ParticleEmitter>(); }

// Disabling counts as a stop, even in mid-effect.
void PoolParticleHelper::onDisable() { Stop(); }

void PoolParticleHelper::Play() {
    system->visible = true;
    system->setTime(0);
    system->clear();
    system->play();
}

void PoolParticleHelper::Stop() {
    system->stop();
    system->setTime(0);
    system->clear();
    system->visible = false;
}

}  // namespace vant

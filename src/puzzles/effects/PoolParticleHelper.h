#pragma once

#include "platform/scene.h"

namespace vant {

class ParticleEmitter;

/// Starts and stops a reusable particle effect from a clean state.
class PoolParticleHelper : public Component {
public:
    Ref<ParticleEmitter> system;

    void Play();
    void Stop();

private:
    void onWake() override;
    void onDisable() override;
};

}  // namespace vant

#pragma once

#include "platform/particles.h"
#include "platform/renderer/billboard_renderer.h"

namespace vant {

/// Draws an emitter's particles, working out where they are only when a camera needs them.
class ParticleRenderer : public BillboardRenderer {
public:
    explicit ParticleRenderer(ParticleEmitter& emitter);

    Bounds bounds() const override;

private:
    void submit(rendering::DrawList& list) override;

    Ref<ParticleEmitter> emitter_;
    MaterialPtr covering_;
    MaterialPtr glowing_;
};

}  // namespace vant

#pragma once

#include "scenes/kit/effects/effects.h"

namespace vant {

struct EffectLayer {
    ParticleStyle style;
    Vec3 offset;  ///< From the first layer, which has none.
};

std::vector<EffectLayer> effectLayers(Effect effect);

}  // namespace vant

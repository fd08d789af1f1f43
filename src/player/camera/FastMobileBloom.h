/*
 * Declares the bloom effect and its settings, which apply reads again on each call.
 */
#pragma once

#include "platform/renderer/image_effect.h"

namespace vant {

/// Makes bright things glow.
class FastMobileBloom : public ImageEffect {
public:
    float threshold = 0.25f;
    float intensity = 1;
    float blurSize = 1;
    // At 1 or less, the glow stays at quarter size with no further blur.
    int blurIterations = 2;
    MaterialPtr fastBloomMaterial;

    void apply(ImagePasses& passes, const Texture& source, Texture& destination) override;
};

}  // namespace vant

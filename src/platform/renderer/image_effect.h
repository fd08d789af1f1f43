#pragma once

#include "platform/renderer/material.h"
#include "platform/renderer/texture.h"
#include "platform/scene/component.h"

namespace vant {

/// The steps that an image effect is made of.
class ImagePasses {
public:
    virtual ~ImagePasses() = default;

    /// A render target, at least one pixel each way, that is released by letting go of it.
    virtual TexturePtr temporary(int width, int height) = 0;
    /// Fills `destination` with what that pass of the material's shader makes of `source`.
    virtual void copy(const Texture& source, Texture& destination, const Material& material, int pass) = 0;
    /// Fills `destination` with `source` as it is.
    virtual void copy(const Texture& source, Texture& destination) = 0;
};

/// Reworks each picture of the camera on its object while it is running. Several apply in the order they were added.
class ImageEffect : public Component {
public:
    /// Must end by filling `destination`, which cannot be read. Not called when nothing is drawn.
    virtual void apply(ImagePasses& passes, const Texture& source, Texture& destination) = 0;
};

/// Four passes: 0 keeps what is bright and shrinks it, 1 shrinks and blurs, 2 enlarges and blurs, 3 adds "_BloomTex"
/// times "_BloomIntensity" to the source. The others read "_Spread", and the first also "_ThresholdParams".
inline MaterialPtr makeBloomMaterial() { return makeShaderMaterial("bloom"); }

}  // namespace vant

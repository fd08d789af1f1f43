/*
 * Adds a glow to the image: the bright parts are drawn at quarter size, shrunk and enlarged again
 * to blur them, and then combined with the untouched source.
 */
#include "player/camera/FastMobileBloom.h"

#include "platform/renderer/material.h"
#include "platform/renderer/texture.h"

namespace vant {
namespace {

// The values are sent as pass numbers, so their order must match the passes of the material's
// shader.
enum Pass { kBrightPass, kShrinkPass, kEnlargePass, kCombinePass };

}  // namespace

void FastMobileBloom::apply(ImagePasses& passes, const Texture& source, Texture& destination) {
    Material& material = *fastBloomMaterial;
    const auto resample = [&](const Texture& from, int width, int height, Pass pass) {
        TexturePtr to = passes.temporary(width, height);
        passes.copy(from, *to, material, pass);
        return to;
    };
    material.setFloat("_Spread", blurSize);
    material.setVector("_ThresholdParams", {1, -threshold, 0, 0});

    TexturePtr glow = resample(source, source.width() / 4, source.height() / 4, kBrightPass);
    // Counting starts at 1 because the bright pass was the first step. With 2 iterations, a
    // 1920x1080 source goes to 480x270, 240x135 and back to 480x270.
    for (int i = 1; i < blurIterations; ++i) glow = resample(*glow, glow->width() / 2, glow->height() / 2, kShrinkPass);
    for (int i = 1; i < blurIterations; ++i)
        glow = resample(*glow, glow->width() * 2, glow->height() * 2, kEnlargePass);

    material.setFloat("_BloomIntensity", intensity);
    material.setTexture("_BloomTex", std::move(glow));
    passes.copy(source, destination, material, kCombinePass);
    material.remove("_BloomTex");
}

}  // namespace vant

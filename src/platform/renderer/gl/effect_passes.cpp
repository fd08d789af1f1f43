/*
 * Draws image effects as passes that each cover a whole render target, and lends out the images in
 * between. The images come from a pool that outlives the frame, and holding the returned pointer
 * is what reserves one. Ending the frame trims the pool to what that frame asked for.
 */
#include "platform/renderer/gl/effect_passes.h"

namespace vant::rendering {

void EffectPasses::endFrame() {
    screen_ = nullptr;
    // A new image starts as used, so one made in frame 1 outlasts the end of that frame and goes
    // at the end of frame 2 unless it is asked for again.
    std::erase_if(temporaries_, [](const Temporary& each) { return !each.used; });
    for (Temporary& each : temporaries_) each.used = false;
}

TexturePtr EffectPasses::temporary(int width, int height) {
    const Vec2 size(std::max(width, 1), std::max(height, 1));
    for (Temporary& each : temporaries_) {
        // A count above 1 means that someone besides the pool still holds the image.
        if (each.texture.use_count() > 1 || each.texture->size() != size) continue;
        each.used = true;
        return each.texture;
    }
    return temporaries_.emplace_back(makeRenderTarget(width, height)).texture;
}

void EffectPasses::copy(const Texture& source, Texture& destination, const Material& material, int pass) {
    if (!destination.isTarget()) throw std::invalid_argument("an image effect can draw only into a render target");
    ProgramRecipe recipe{"effect", material.shader};
    recipe.define("OWN_SHADER", !material.shader.empty());
    recipe.define(fmt::format("PASS {}", pass));
    recipe.define("SAME_SIZE", source.size() == destination.size());
    recipe.define("SMOOTH_EDGES", &destination == screen_ && qualitySettings().smoothsEdges);
    recipe.defineKeywords(material);
    const Program* program = programs_.use(recipe);
    if (!program) return;

    device_.drawInto(destination, false);
    program->setProperties(device_, material, nullptr);
    device_.bindTexture(kCallersUnit, &source);
    // For a source of 800 by 400 this is (0.00125, 0.0025, 800, 400).
    program->set("uSourcePixel", Vec4(1.0f / source.size(), source.size()));
    // Surface draws may have left these on, and they set each of them again for themselves.
    for (GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST}) glDisable(capability);
    device_.drawCover();
}

void EffectPasses::copy(const Texture& source, Texture& destination) { copy(source, destination, Material(), 0); }

}  // namespace vant::rendering

#pragma once

#include "platform/renderer/gl/programs.h"

namespace vant::rendering {

/// Carries out the passes of image effects.
class EffectPasses : public ImagePasses {
public:
    EffectPasses(Device& device, Programs& programs) : device_(device), programs_(programs) {}

    /// The pass that writes to `screen` also smooths edges, if the quality level says so.
    void beginFrame(const Texture& screen) { screen_ = &screen; }
    /// Frees the temporary images that the frame did not ask for.
    void endFrame();

    TexturePtr temporary(int width, int height) override;
    void copy(const Texture& source, Texture& destination, const Material& material, int pass) override;
    void copy(const Texture& source, Texture& destination) override;

private:
    struct Temporary {
        TexturePtr texture;
        bool used = true;
    };

    Device& device_;
    Programs& programs_;
    const Texture* screen_ = nullptr;
    std::vector<Temporary> temporaries_;
};

}  // namespace vant::rendering

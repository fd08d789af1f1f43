/*
 * Makes textures of two kinds: those that hold an image in memory, and render targets, which hold
 * a size and are read back through the painter.
 */
#include "platform/renderer/texture.h"

#include "platform/renderer/gl/frame_painter.h"
#include "platform/renderer/stage.h"

namespace vant {

Texture::Texture(Image image, TextureOptions options) : image_(std::move(image)), options_(options) {}

// Sizes below 1 are raised, so 0 by -5 gives a target of 1 by 1.
Texture::Texture(int width, int height)
    : options_(kPlainPicture), isTarget_(true), targetWidth_(std::max(width, 1)), targetHeight_(std::max(height, 1)) {}

Image& Texture::editImage() {
    // The change is counted now, before the caller writes. Writes through a reference kept for
    // later are not counted, so ask again for each edit.
    countChange();
    return image_;
}

Image Texture::readBack() const {
    if (!isTarget_) return image_;
    const Ref<rendering::FramePainter> painter = rendering::stage().painter;
    return painter ? painter->readBack(*this) : Image(targetWidth_, targetHeight_, colors::black);
}

TexturePtr makeTexture(Image image, TextureOptions options) {
    return std::make_shared<Texture>(std::move(image), options);
}

TexturePtr makeRenderTarget(int width, int height) { return std::make_shared<Texture>(width, height); }

}  // namespace vant

#pragma once

#include "platform/renderer/forward.h"
#include "platform/renderer/image.h"
#include "platform/renderer/uploadable.h"

namespace vant {

struct TextureOptions {
    /// Otherwise its edge pixels go on for ever.
    bool repeats = true;
    /// Smaller copies that keep it from shimmering in the distance.
    bool mipMaps = true;
    /// How many times it may be halved, for a sheet of pictures that must not run into each other.
    int smallestMipMap = 16;
    /// Otherwise its pixels show as squares.
    bool smooth = true;
    /// For the interface: its alpha is the distance to a shape's edge, which keeps an icon sharp at any size.
    bool distanceField = false;
};

/// For light maps, photographs and whatever is shown whole at about its own size.
constexpr TextureOptions kPlainPicture{.repeats = false, .mipMaps = false};

/// A picture that materials show: either an image, or a target that a camera or an effect draws into.
class Texture : public Uploadable {
public:
    explicit Texture(Image image, TextureOptions options = {});
    /// A target.
    Texture(int width, int height);

    int width() const { return isTarget_ ? targetWidth_ : image_.width(); }
    int height() const { return isTarget_ ? targetHeight_ : image_.height(); }
    Vec2 size() const { return {width(), height()}; }
    bool isTarget() const { return isTarget_; }
    const TextureOptions& options() const { return options_; }

    /// Empty for a target.
    const Image& image() const { return image_; }
    /// For changing or replacing the image now. Ask again for a later change.
    Image& editImage();
    /// What it shows. A target that nothing was drawn into, as with no window, is black.
    Image readBack() const;

private:
    Image image_;
    TextureOptions options_;
    bool isTarget_ = false;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

TexturePtr makeTexture(Image image, TextureOptions options = {});
TexturePtr makeRenderTarget(int width, int height);

}  // namespace vant

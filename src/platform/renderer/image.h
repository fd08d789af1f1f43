#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace vant {

/// Pixels in memory, one byte a channel. Like the screen and texture coordinates, (0, 0) is the bottom left corner.
class Image {
public:
    enum class Format {
        Rgba,
        Alpha,  ///< One channel, which reads as white of that opacity: glyphs and distance fields.
    };

    /// No decoded image is wider or taller than this.
    static constexpr int kMaxDecodedSide = 4096;

    Image() = default;
    Image(int width, int height, Color fill = colors::clear, Format format = Format::Rgba);

    /// From the bytes of a PNG or JPEG file. Empty for anything else, for a damaged file and for one that is too large.
    static std::optional<Image> decode(std::string_view fileBytes);
    /// The bytes of a PNG file.
    std::string encodePng() const;
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }

    /// Outside the image, the nearest pixel.
    Color pixel(int x, int y) const;
    /// Clamps each channel to 0..1. Does nothing outside the image.
    void setPixel(int x, int y, Color color);

    /// Row after row from the bottom, with no padding.
    std::span<uint8_t> bytes() { return bytes_; }
    std::span<const uint8_t> bytes() const { return bytes_; }

private:
    size_t offsetOf(int x, int y) const { return (size_t(y) * width_ + x) * bytesPerPixel(); }

    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Rgba;
    std::vector<uint8_t> bytes_;
};

}  // namespace vant

/*
 * Converts between PNG or JPEG bytes and rows of pixels in memory, and reads and writes single
 * pixels. Files hold their top row first and the buffer its bottom row, so decoding and encoding
 * both go through one copy that reverses the rows. Buffer size, row length and pixel positions all
 * come from offsetOf, which keeps them in step with the format.
 */
#include "platform/renderer/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <fstream>

namespace vant {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, stored as 128. A NaN fails the comparison and
// becomes 0.
uint8_t toByte(float channel) { return channel > 0 ? uint8_t(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }

/// Files keep their top row first.
void copyUpsideDown(const uint8_t* from, uint8_t* to, size_t rowBytes, int rows) {
    for (int y = 0; y < rows; ++y) std::memcpy(to + y * rowBytes, from + (rows - 1 - y) * rowBytes, rowBytes);
}

}  // namespace

// The offset of the row past the last is the size of the whole buffer. offsetOf reads the other
// three members, so they must stay declared ahead of bytes_.
Image::Image(int width, int height, Color fill, Format format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), bytes_(offsetOf(0, height_)) {
    if (fill == colors::clear) return;
    setPixel(0, 0, fill);
    const size_t step = bytesPerPixel();
    // Each byte repeats the one a pixel earlier, which spreads the first pixel through the buffer.
    for (size_t i = step; i < bytes_.size(); ++i) bytes_[i] = bytes_[i - step];
}

std::optional<Image> Image::decode(std::string_view fileBytes) {
    if (!fileBytes.starts_with(kPngSignature) && !fileBytes.starts_with(kJpegSignature)) return {};
    if (fileBytes.size() > INT_MAX) return {};
    const auto* data = reinterpret_cast<const stbi_uc*>(fileBytes.data());
    const int size = int(fileBytes.size());

    int width = 0, height = 0, channels = 0;
    // Reads the dimensions alone, so that an oversized picture is turned away before its pixels
    // take up memory.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return {};
    if (width < 1 || height < 1 || width > kMaxDecodedSide || height > kMaxDecodedSide) return {};
    // Asks for four channels whatever the file holds, to match the Rgba image that receives them.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channels, STBI_rgb_alpha), stbi_image_free);
    if (!pixels) return {};

    Image image(width, height);
    copyUpsideDown(pixels.get(), image.bytes_.data(), image.offsetOf(0, 1), height);
    return image;
}

std::string Image::encodePng() const {
    std::string file;
    if (bytes_.empty()) return file;
    std::vector<uint8_t> rows(bytes_.size());
    copyUpsideDown(bytes_.data(), rows.data(), offsetOf(0, 1), height_);
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 means rows without padding. An Alpha image is written as one grey channel,
    // which decode turns into an opaque Rgba image.
    stbi_write_png_to_func(append, &file, width_, height_, bytesPerPixel(), rows.data(), 0);
    return file;
}

bool Image::savePng(const std::filesystem::path& path) const {
    const std::string png = encodePng();
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    file << png;
    // Closing writes out what is still buffered, so a failure there also shows in good().
    file.close();
    return file.good();
}

Color Image::pixel(int x, int y) const {
    // With no pixels, the clamps below could get an upper limit of -1, under their lower one.
    if (bytes_.empty()) return colors::clear;
    const uint8_t* at = &bytes_[offsetOf(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))];
    if (format_ == Format::Alpha) return colors::white.withAlpha(at[0] / 255.0f);
    return {at[0] / 255.0f, at[1] / 255.0f, at[2] / 255.0f, at[3] / 255.0f};
}

void Image::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* at = &bytes_[offsetOf(x, y)];
    if (format_ == Format::Rgba) {
        // Leaves the pointer on the opacity byte. An Alpha image has only that byte, so the colour
        // is dropped.
        for (float channel : {color.r, color.g, color.b}) *at++ = toByte(channel);
    }
    *at = toByte(color.a);
}

}  // namespace vant

#include "levels/texture_sheet.h"

#include "platform/materials/recipe.h"
#include "platform/renderer/texture.h"

namespace vant::levels {
namespace {

constexpr int kSheetWidth = 2048;
/// Keeps neighbours apart in the smallest copy of the sheet.
constexpr int kMargin = 1 << kTextureSheet.smallestMipMap;
/// A texture is stretched by up to this much to cover a face without repeating.
constexpr float kMostStretch = 1.6f;
/// A face narrower than this shows too little of its texture for any stretching to be seen.
constexpr float kNarrow = 0.15f;

const Image& imageOf(const std::string& material) { return findMaterialRecipe(material)->texture()->image(); }

/// Within 0..1 of the material's own texture. Empty when it would have to repeat.
std::optional<std::array<Vec2, 4>> withinOneTile(const Room& room, const Face& face) {
    const MaterialRecipe& recipe = *findMaterialRecipe(face.material);
    if (recipe.seeThrough || recipe.cutout) return {};
    std::array<Vec2, 4> uvs;
    Vec2 low{kInfinity}, high{-kInfinity};
    for (int i = 0; i < 4; ++i) {
        uvs[i] = face.shape.corners[i].uv / recipe.size.value_or(1);
        low = glm::min(low, uvs[i]), high = glm::max(high, uvs[i]);
    }
    const Vec2 extent = high - low;
    if (recipe.size && !recipe.stretches) {
        const bool isNarrow = std::min(extent.x, extent.y) * *recipe.size < kNarrow;
        const bool fits = isNarrow || std::max(extent.x, extent.y) <= kMostStretch;
        // The pattern on a wall has to run on from one piece to the next.
        if (!fits || room.patches[face.patch].isShell) return {};
    }
    const Vec2 start = glm::min(glm::fract(low), glm::max(1.0f - extent, 0.0f));
    for (Vec2& uv : uvs) uv = start + (uv - low) / glm::max(extent, 1.0f);
    return uvs;
}

}  // namespace

TextureSheet::TextureSheet(const Plan& plan) {
    for (const Room& room : plan.rooms) {
        for (const Face& face : room.faces) {
            if (!places_.contains(face.material) && withinOneTile(room, face)) places_[face.material] = {};
        }
    }
    std::multimap<int, glm::ivec2*, std::greater<>> largestFirst;
    for (auto& [material, place] : places_) largestFirst.emplace(imageOf(material).width(), &place);
    size_.x = kSheetWidth;
    for (glm::ivec2 pen{0}; const auto& [side, place] : largestFirst) {
        const int cell = (side + 3 * kMargin - 1) / kMargin * kMargin;
        if (pen.x + cell > size_.x) pen = {0, size_.y};
        *place = pen + kMargin;
        pen.x += cell;
        size_.y = std::max(size_.y, pen.y + cell);
    }
}

std::optional<std::array<Vec2, 4>> TextureSheet::uvsOf(const Room& room, const Face& face) const {
    std::optional<std::array<Vec2, 4>> uvs = withinOneTile(room, face);
    if (!uvs) return {};
    const float side = float(imageOf(face.material).width());
    for (Vec2& uv : *uvs) uv = (Vec2(places_.at(face.material)) + uv * side) / Vec2(size_);
    return uvs;
}

TexturePtr TextureSheet::paint() const {
    Image sheet(size_.x, std::max(size_.y, 1), colors::white);
    for (const auto& [material, place] : places_) {
        const Image& image = imageOf(material);
        for (int y = -kMargin; y < image.height() + kMargin; ++y) {
            for (int x = -kMargin; x < image.width() + kMargin; ++x) {
                sheet.setPixel(place.x + x, place.y + y, image.pixel(x, y));
            }
        }
    }
    return makeTexture(std::move(sheet), kTextureSheet);
}

}  // namespace vant::levels

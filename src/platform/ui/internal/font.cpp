#include "platform/ui/internal/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <stb_truetype.h>

#include <utility>

#include "platform/renderer/texture.h"
#include "platform/storage.h"

namespace vant::ui {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/opentype/inter/";
constexpr int kPixelsPerEm = 56;
constexpr int kPageSide = 1024;

}  // namespace

struct Font::Face {
    std::string file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    /// The same file once more, because FreeType does not read the tables that hold its kerning.
    stbtt_fontinfo pairs{};

    ~Face() { FT_Done_FreeType(library); }
};

Font& Font::get(bool bold) {
    static Font regularFont("Inter-Medium.otf"), boldFont("Inter-Bold.otf");
    return bold ? boldFont : regularFont;
}

Font::Font(const char* fileName) : face_(std::make_unique<Face>()) {
    const std::string path = std::string(kFontFolder) + fileName;
    face_->file = readFile(path).value_or("");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face_->file.data());
    if (FT_Init_FreeType(&face_->library) ||
        FT_New_Memory_Face(face_->library, bytes, FT_Long(face_->file.size()), 0, &face_->face) ||
        !stbtt_InitFont(&face_->pairs, bytes, 0)) {
        throw std::runtime_error("cannot read the font " + path);
    }
    FT_Set_Pixel_Sizes(face_->face, 0, kPixelsPerEm);
    const FT_Int spread = FT_Int(kFieldReach * kPixelsPerEm);
    FT_Property_Set(face_->library, "bsdf", "spread", &spread);
}

Font::~Font() = default;

float Font::advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code, 0);
    if (const FT_Face face = face_->face; isNew && !FT_Load_Char(face, code, FT_LOAD_NO_SCALE)) {
        entry->second = float(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings_.try_emplace(uint64_t(left) << 32 | right, 0);
    if (const FT_Face face = face_->face; isNew) {
        const int units = stbtt_GetGlyphKernAdvance(&face_->pairs, int(FT_Get_Char_Index(face, left)),
                                                    int(FT_Get_Char_Index(face, right)));
        entry->second = float(units) / face->units_per_EM;
    }
    return entry->second;
}

const GlyphPicture& Font::picture(char32_t code) {
    const auto found = pictures_.find(code);
    return found != pictures_.end() ? found->second : pictures_.emplace(code, render(code)).first->second;
}

GlyphPicture Font::render(char32_t code) {
    // Going by way of a bitmap is many times faster than measuring distances to the curves.
    const FT_GlyphSlot glyph = face_->face->glyph;
    if (FT_Load_Char(face_->face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || glyph->bitmap.rows == 0) return {};
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF)) return {};

    const FT_Bitmap& bitmap = glyph->bitmap;
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    const glm::ivec2 corner = reserve(size);
    const std::span<uint8_t> pixels = page_->editImage().bytes();
    for (int row = 0; row < size.y; ++row) {
        const uint8_t* fromTop = bitmap.buffer + (size.y - 1 - row) * bitmap.pitch;
        std::copy_n(fromTop, size.x, &pixels[(corner.y + row) * kPageSide + corner.x]);
    }
    const Vec2 offset(glyph->bitmap_left, glyph->bitmap_top - size.y);
    return {page_,
            {Vec2(corner) / float(kPageSide), Vec2(size) / float(kPageSide)},
            {offset / float(kPixelsPerEm), Vec2(size) / float(kPixelsPerEm)}};
}

glm::ivec2 Font::reserve(glm::ivec2 size) {
    if (pen_.x + size.x > kPageSide) pen_ = {0, pen_.y + std::exchange(rowHeight_, 0)};
    if (!page_ || pen_.y + size.y > kPageSide) {
        page_ = makeTexture(Image(kPageSide, kPageSide, colors::clear, Image::Format::Alpha), kPlainPicture);
        pen_ = {0, 0};
    }
    rowHeight_ = std::max(rowHeight_, size.y + 1);
    return std::exchange(pen_, {pen_.x + size.x + 1, pen_.y});
}

}  // namespace vant::ui

/*
 * Supplies glyph widths, kerning and distance-field pictures, each worked out on first request and
 * then cached. A picture goes from takeField(), which uses the background thread's result if it is
 * ready, through reserve(), which finds room on the current texture page, to a copy into that
 * page. Measures leave here in ems, so that text of any size can scale them. FreeType serves
 * outlines and widths, stb_truetype the kerning.
 */
#include "platform/ui/internal/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <stb_truetype.h>

#include <future>
#include <utility>

#include "platform/renderer/texture.h"
#include "platform/storage.h"

namespace vant::ui {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/opentype/inter/";
constexpr int kPixelsPerEm = 56;
constexpr int kPageSide = 1024;

/// Those of English and Spanish: the printable ASCII codes and these.
constexpr std::u32string_view kCommonAccented = U"áéíóúüñÁÉÍÓÚÑ¿¡";

/// A glyph's distance field, with its bottom row first. In pixels.
struct GlyphField {
    glm::ivec2 size{0};
    Vec2 offset;
    std::vector<uint8_t> values;
};
using GlyphFields = std::unordered_map<char32_t, GlyphField>;

/// An open font file, for one thread.
class Typeface {
public:
    explicit Typeface(const std::string& path) {
        if (FT_Init_FreeType(&library_) || FT_New_Face(library_, path.c_str(), 0, &face)) {
            throw std::runtime_error("cannot read the font " + path);
        }
        FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
        // The spread is how many pixels the field reaches beyond the outline. It is set for bsdf,
        // FreeType's renderer from bitmaps to fields, and has to be in place before fieldOf()
        // renders.
        const FT_Int spread = FT_Int(kFieldReach * kPixelsPerEm);
        FT_Property_Set(library_, "bsdf", "spread", &spread);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    // Closing the library also discards the faces opened from it, so the face needs no call of its
    // own.
    ~Typeface() { FT_Done_FreeType(library_); }

    FT_Face face = nullptr;

    /// Empty for a blank.
    GlyphField fieldOf(char32_t code) const {
        // Going by way of a bitmap is many times faster than measuring distances to the curves.
        const FT_GlyphSlot glyph = face->glyph;
        if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || glyph->bitmap.rows == 0) return {};
        // The slot already holds a bitmap, so this second rendering turns that into a field,
        // larger by the spread on each side.
        if (FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF)) return {};

        const FT_Bitmap& bitmap = glyph->bitmap;
        // The offset runs from the pen's place on the baseline to the bottom left corner: a top at
        // 40 with 60 rows gives -20.
        GlyphField field{{bitmap.width, bitmap.rows}, {glyph->bitmap_left, glyph->bitmap_top - int(bitmap.rows)}};
        // FreeType's first row is the top one, hence the backward loop. Rows are found by pitch,
        // which may be wider than the glyph.
        for (int row = field.size.y - 1; row >= 0; --row) {
            std::copy_n(bitmap.buffer + row * bitmap.pitch, field.size.x, std::back_inserter(field.values));
        }
        return field;
    }

private:
    FT_Library library_ = nullptr;
};

// Runs on the background thread and opens a typeface of its own, because a FreeType face must not
// be used by two threads at once.
GlyphFields commonFieldsOf(const std::string& path) {
    const Typeface typeface(path);
    GlyphFields fields;
    for (char32_t code = U'!'; code <= U'~'; ++code) fields[code] = typeface.fieldOf(code);
    for (const char32_t code : kCommonAccented) fields[code] = typeface.fieldOf(code);
    return fields;
}

}  // namespace

struct Font::Face : Typeface {
    explicit Face(std::string filePath) : Typeface(filePath), path(filePath), file(readFile(path).value()) {
        if (!stbtt_InitFont(&pairs, reinterpret_cast<const unsigned char*>(file.data()), 0)) {
            throw std::runtime_error("cannot read the font " + path);
        }
    }

    std::string path;
    // stb_truetype keeps a pointer into these bytes instead of copying them, so they must stay
    // unchanged as long as pairs is used.
    std::string file;
    /// The same file once more, because FreeType does not read the tables that hold its kerning.
    stbtt_fontinfo pairs{};
    /// A field takes milliseconds, and a new sentence would make a frame stutter. So once the font is drawn at all, the
    /// common ones are worked out on another thread.
    std::shared_future<GlyphFields> common;

    GlyphField takeField(char32_t code) {
        if (!common.valid()) common = std::async(std::launch::async, commonFieldsOf, path);
        // Waiting for zero seconds only asks whether the thread is done. Until then, and for codes
        // outside the common set, the field is computed here on the spot.
        const bool isReady = common.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        return isReady && common.get().contains(code) ? common.get().at(code) : fieldOf(code);
    }
};

Font& Font::get(bool bold) {
    // The first call opens both fonts, whichever weight it asks for.
    static Font regularFont("Inter-Medium.otf"), boldFont("Inter-Bold.otf");
    return bold ? boldFont : regularFont;
}

Font::Font(const char* fileName) : face_(std::make_unique<Face>(std::string(kFontFolder) + fileName)) {}

Font::~Font() = default;

float Font::advance(char32_t code) {
    const auto [entry, isNew] = advances_.try_emplace(code, 0);
    if (const FT_Face face = face_->face; isNew && !FT_Load_Char(face, code, FT_LOAD_NO_SCALE)) {
        // Unscaled loading gives font units: 1024 of 2048 per em become 0.5. A code that fails to
        // load keeps the 0 it was entered with.
        entry->second = float(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    // The left code fills the upper 32 bits, so that AV and VA get separate entries.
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
    const auto [size, offset, values] = face_->takeField(code);
    if (values.empty()) return {};
    const glm::ivec2 corner = reserve(size);
    const std::span<uint8_t> pixels = page_->editImage().bytes();
    for (int row = 0; row < size.y; ++row) {
        // One byte per pixel, with rows a full page apart: a glyph at corner (100, 51) starts at
        // byte 51 * 1024 + 100 = 52324.
        std::copy_n(&values[row * size.x], size.x, &pixels[(corner.y + row) * kPageSide + corner.x]);
    }
    return {page_,
            {Vec2(corner) / float(kPageSide), Vec2(size) / float(kPageSide)},
            {offset / float(kPixelsPerEm), Vec2(size) / float(kPixelsPerEm)}};
}

glm::ivec2 Font::reserve(glm::ivec2 size) {
    // Glyphs fill rows from left to right. With the pen at (1000, 0) and a row height of 51, a
    // glyph 30 wide would end at 1030, so it moves to (0, 51).
    if (pen_.x + size.x > kPageSide) pen_ = {0, pen_.y + std::exchange(rowHeight_, 0)};
    if (!page_ || pen_.y + size.y > kPageSide) {
        // Pictures made earlier still refer to the page they were drawn on; only new glyphs go to
        // this one.
        page_ = makeTexture(Image(kPageSide, kPageSide, colors::clear, Image::Format::Alpha), kPlainPicture);
        pen_ = {0, 0};
    }
    // The extra pixel here and in the pen's advance keeps a clear gap between neighbours.
    rowHeight_ = std::max(rowHeight_, size.y + 1);
    return std::exchange(pen_, {pen_.x + size.x + 1, pen_.y});
}

}  // namespace vant::ui

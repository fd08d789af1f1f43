#include "platform/materials/lettering.h"

#include <stb_truetype.h>

#include "platform/statements.h"
#include "platform/storage.h"

namespace vant {

void letter(std::string_view text, const Rect& box, const std::function<void(int x, int y, float cover)>& plot) {
    static const std::optional<std::string> file = readFile(LETTERING_FONT);
    stbtt_fontinfo font;
    if (!file || !stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(file->data()), 0)) {
        throw ContentError(LETTERING_FONT ": cannot be read as a font");
    }
    const auto advanceOf = [&](char character) {
        int advance = 0;
        stbtt_GetCodepointHMetrics(&font, character, &advance, nullptr);
        return float(advance);
    };
    float width = 1;
    for (const char character : text) width += advanceOf(character);
    int capitalHeight = 1;
    stbtt_GetCodepointBox(&font, 'H', nullptr, nullptr, nullptr, &capitalHeight);
    const Vec2 scale = box.size / Vec2(width, capitalHeight);

    float pen = box.origin.x;
    for (const char character : text) {
        int columns = 0, rows = 0, left = 0, top = 0;
        unsigned char* cover = stbtt_GetCodepointBitmapSubpixel(&font, scale.x, scale.y, pen - std::floor(pen), 0,
                                                                character, &columns, &rows, &left, &top);
        for (int i = 0; i < columns * rows; ++i) {
            plot(int(std::floor(pen)) + left + i % columns, int(box.origin.y) - top - i / columns, cover[i] / 255.0f);
        }
        stbtt_FreeBitmap(cover, nullptr);
        pen += advanceOf(character) * scale.x;
    }
}

}  // namespace vant

/*
 * Converts between UTF-8 bytes and code points, and raises small Latin letters to capitals.
 */
#include "platform/ui/utf8.h"

#include <bit>
#include <cstdint>

namespace vant::ui {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd, kLastCode = 0x10ffff;
    std::u32string codes;
    while (!text.empty()) {
        const uint8_t lead = text[0];
        const size_t declared = std::countl_one(lead);
        // The mask strips the length marker: 0xc3 0xa9 declares 2 bytes, so the lead gives 3, and
        // 3 << 6 | 0x29 is 0xe9.
        char32_t code = lead & (0x7f >> declared);
        size_t length = 1;
        for (; length < declared && length < text.size() && (text[length] & 0xc0) == 0x80; ++length) {
            code = code << 6 | (text[length] & 0x3f);
        }
        const bool isWhole =
            declared == 0 || (declared >= 2 && declared <= 4 && length == declared && code <= kLastCode);
        codes += isWhole ? code : kReplacement;
        // After a broken sequence only its first byte is dropped, so a good character right behind
        // it is not lost.
        text.remove_prefix(isWhole ? length : 1);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast to char keeps the low byte: with 2 following bytes, 0xff80 >> 2 is 0x3fe0,
        // which leaves 0xe0.
        const unsigned leadMark = following ? 0xff80 >> following : 0;
        bytes += char(leadMark | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) bytes += char(0x80 | (code >> 6 * i & 0x3f));
    }
    return bytes;
}

char32_t toCapital(char32_t code) {
    // In both ranges a capital lies 32 below its small letter; the division sign sits among them
    // without being one.
    const bool isSmall = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    return isSmall ? code - (U'a' - U'A') : code;
}

}  // namespace vant::ui

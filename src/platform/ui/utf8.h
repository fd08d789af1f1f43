#pragma once

#include <string>
#include <string_view>

namespace vant::ui {

/// Each byte that is not part of a character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// For the letters of Western European languages.
char32_t toCapital(char32_t code);
constexpr bool isPrintable(char32_t code) { return code >= U' ' && code != 0x7f; }

}  // namespace vant::ui

#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/color.h"

namespace vant {

/// Empty unless the whole text is a number that fits. An integer may be given a base.
template <class Number, class... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// From "rrggbb" or "rrggbbaa".
inline std::optional<Color> parseHexColor(std::string_view digits) {
    const std::optional<uint32_t> bits = parseNumber<uint32_t>(digits, 16);
    if (bits && digits.size() == 6) return Color::hex(*bits);
    if (bits && digits.size() == 8) return Color::hex(*bits >> 8, float(*bits & 255) / 255);
    return {};
}

}  // namespace vant

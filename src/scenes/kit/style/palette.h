#pragma once

// A company's night shift: cold charcoal, paper-white lettering, and the amber of a warning lamp as the one accent.

#include "platform/color.h"

namespace vant::style {

constexpr Color kAccent = Color::hex(0xf2b134);
constexpr Color kOnAccent = Color::hex(0x14110a);
constexpr Color kText = Color::hex(0xe9e7e1);
constexpr Color kMutedText = Color::hex(0x9aa0a9);
constexpr Color kBackdrop = Color::hex(0x07080b);
constexpr Color kSurface = Color::hex(0x12151a);
constexpr Color kControl = Color::hex(0x242932);
constexpr Color kLine = Color::hex(0x3a414d);
// Only for outcomes.
constexpr Color kDanger = Color::hex(0xd8382f);
constexpr Color kSuccess = Color::hex(0x58c27d);

// In canvas units, of which a screen is at least 1280 by 720.
constexpr float kCornerRadius = 4;
constexpr float kGap = 12;
constexpr float kPadding = 28;
/// The least that a thumb can hit.
constexpr float kRowHeight = 64;
constexpr Vec2 kButtonSize{320, kRowHeight};
constexpr float kRoundButtonSize = 84;

constexpr float kTitleSize = 52;
constexpr float kHeadingSize = 28;
constexpr float kTextSize = 23;
constexpr float kCaptionSize = 17;

}  // namespace vant::style

#pragma once

#include "platform/color.h"
#include "platform/scene/event.h"

namespace vant {

/// The look of what the toolkit builds by itself: the focus ring, a dropdown's list and the text keyboard.
struct UiTheme {
    Color accent = Color::hex(0xf2b134);
    Color onAccent = Color::hex(0x14110a);
    Color surface = Color::hex(0x14171c);
    Color control = Color::hex(0x272c35);
    Color text = Color::hex(0xe9e7e1);
    float cornerRadius = 6;
    /// One of those has been pressed, for a sound.
    Event<> pressed;
};

UiTheme& uiTheme();

}  // namespace vant

#pragma once

#include "platform/scene.h"
#include "platform/ui/text_keyboard.h"

namespace vant {

/// Opens the text keyboard and, however it is closed, hands what was typed to a method of `owner`.
template <class Owner, class Method>
Routine askForText(Owner* owner, Method judge) {
    const TextKeyboard keyboard = TextKeyboard::open();
    while (keyboard.isShown()) co_await nextFrame();
    (owner->*judge)(keyboard.text());
}

}  // namespace vant

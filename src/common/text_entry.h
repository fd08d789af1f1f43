#pragma once

#include "platform/scene.h"
#include "platform/ui/text_keyboard.h"

namespace vant {

/// Opens the text keyboard and, however it is closed, hands what was typed to a method of `owner`.
/// Once `isCalledOff` holds, the keyboard goes and nothing is handed over.
template <class Owner, class Method>
Routine askForText(Owner* owner, Method judge, bool (*isCalledOff)() = nullptr) {
    const TextKeyboard keyboard = TextKeyboard::open();
    while (keyboard.isShown()) {
        if (isCalledOff && isCalledOff()) {
            keyboard.cancel();
            co_return;
        }
        co_await nextFrame();
    }
    (owner->*judge)(keyboard.text());
}

}  // namespace vant

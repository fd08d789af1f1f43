#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vant {

/// One use of the on-screen keyboard, which takes a line of plain text by touch, mouse, keys or gamepad.
///
///     const TextKeyboard keyboard = TextKeyboard::open();
///     while (keyboard.isShown()) co_await nextFrame();
///     judge(keyboard.text());
class TextKeyboard {
public:
    enum class Status { Shown, Done, Cancelled, FocusLost };

    /// One that is still shown loses the focus to this one.
    static TextKeyboard open(std::string_view initialText = {});

    Status status() const;
    bool isShown() const { return status() == Status::Shown; }
    /// What has been typed so far; it stays however the keyboard was closed.
    const std::string& text() const;

    /// Closes it from code, if it is still shown.
    void cancel() const;

    struct Entry;

private:
    std::shared_ptr<Entry> entry_;
};

bool isTextKeyboardShown();

}  // namespace vant

/*
 * Declares the keyboard component and the entry it shares with the caller, so that the text and
 * the outcome can be read after the keyboard is gone.
 */
#pragma once

#include "platform/ui.h"

namespace vant {

struct TextKeyboard::Entry {
    Status status = Status::Shown;
    std::string text;
};

namespace ui {

/// The on-screen keyboard itself.
class KeyboardView : public Component {
public:
    explicit KeyboardView(std::shared_ptr<TextKeyboard::Entry> entry) : entry_(std::move(entry)) {}

    static Ref<KeyboardView> shown() { return shown_; }

    /// Applies this frame's typing on a real keyboard.
    void readKeyboard();
    void close(TextKeyboard::Status status);

private:
    void onWake() override;
    // Counts as lost focus only if nothing closed the keyboard before; otherwise close returns at
    // once.
    void onDestroy() override { close(TextKeyboard::Status::FocusLost); }
    void buildField(Object& sheet);
    void buildKeys(Object& sheet);
    void buildCommands(Object& sheet);
    void typeLetter(char32_t letter);
    void toggleCapitals();

    static inline Ref<KeyboardView> shown_;
    std::shared_ptr<TextKeyboard::Entry> entry_;
    Ref<TextField> field_;
    // The captions of the letter keys, kept so that toggleCapitals can restyle them.
    Refs<Label> letterCaptions_;
    bool capitals_ = false;
};

}  // namespace ui
}  // namespace vant

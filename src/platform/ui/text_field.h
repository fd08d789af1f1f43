#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/input/devices.h"
#include "platform/ui/control.h"
#include "platform/ui/rect.h"
#include "platform/ui/text_keyboard.h"

namespace vant {

class Label;

/// One line of text that the player can edit: in place with a keyboard, and on the text keyboard with touch or gamepad.
/// Positions count characters, not bytes.
class TextField : public Control, public Arranger {
public:
    /// Shows the text; it should be aligned to the left.
    Ref<Label> display;
    /// Active only while the text is empty.
    Ref<Object> placeholder;
    int maxLength = 64;
    /// Gets the text so far, the position and a typed character, and gives the character to insert, or 0 for none.
    std::function<char32_t(const std::string&, int, char32_t)> validate;

    /// Each gives the text.
    Event<const std::string&> focusGained, focusLost, changed, submitted, editEnded;
    /// The text, and where the selection starts and ends.
    Event<const std::string&, int, int> textSelected, selectionEnded;

    std::string text() const;
    /// Raises `changed` if that is a change.
    void setText(std::string_view text);
    void setTextSilently(std::string_view text);

    bool isEditing() const { return editing_; }
    void beginEditing() { editing_ = true; }
    void endEditing();
    /// Replaces the selection, or inserts at the caret.
    void type(std::string_view typed);
    /// Removes the selection, or the character before the caret.
    void erase();
    void select(int from, int to);

    void onClick(const PointerEvent&) override { onSubmit(); }
    void onSubmit() override;
    void onFocus() override { focusGained(text()); }
    void onFocusLost() override;

    /// Applies this frame's typing. The toolkit calls it while the field is being edited.
    void readKeyboard();

private:
    void arrange(Vec2 size) override;
    void onFrame() override;
    void pressKey(Key key, bool shift, bool ctrl);
    void replace(int from, int to, std::u32string_view with);

    std::u32string text_;
    int selectionStart_ = 0;
    int caret_ = 0;
    bool editing_ = false;
    std::optional<TextKeyboard> keyboard_;
    Ref<UiRect> caretMark_;
};

}  // namespace vant

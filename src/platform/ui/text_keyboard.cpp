/*
 * Opens the on-screen keyboard as a popup. The view and every copy of the handle share one Entry,
 * so the status and text can still be read after the view has closed.
 */
#include "platform/scene/object.h"
#include "platform/ui/internal/keyboard_view.h"
#include "platform/ui/internal/parts.h"

namespace vant {

TextKeyboard TextKeyboard::open(std::string_view initialText) {
    constexpr int kSortingOrder = 31000;
    if (const Ref<ui::KeyboardView> earlier = ui::KeyboardView::shown()) earlier->close(Status::FocusLost);
    TextKeyboard keyboard;
    keyboard.entry_ = std::make_shared<Entry>(Status::Shown, std::string(initialText));
    ui::createPopup("TextKeyboard", kSortingOrder).add<ui::KeyboardView>(keyboard.entry_);
    return keyboard;
}

TextKeyboard::Status TextKeyboard::status() const { return entry_->status; }
const std::string& TextKeyboard::text() const { return entry_->text; }

void TextKeyboard::cancel() const {
    // The check keeps an old handle from closing a keyboard that was opened later.
    if (isShown()) ui::KeyboardView::shown()->close(Status::Cancelled);
}

bool isTextKeyboardShown() { return bool(ui::KeyboardView::shown()); }

}  // namespace vant

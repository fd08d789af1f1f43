/*
 * Edits text held as code points, so the caret and the start of the selection are indices into
 * these and not into UTF-8 bytes. Typing and deleting go through replace() and caret moves through
 * select(), and these two raise the matching events. Input comes from keystrokes while editing, or
 * from a TextKeyboard whose result is taken over once it has closed. Arranging copies the text to
 * the display and places one mark that serves as both caret and selection.
 */
#include "platform/ui/text_field.h"

#include "platform/input/input_state.h"
#include "platform/scene.h"
#include "platform/ui/internal/parts.h"
#include "platform/ui/internal/text_layout.h"
#include "platform/ui/utf8.h"

namespace vant {

namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
constexpr float kSelectionOpacity = 0.35f;

}  // namespace

std::string TextField::text() const { return ui::encodeUtf8(text_); }

void TextField::setTextSilently(std::string_view text) {
    text_ = ui::decodeUtf8(text).substr(0, maxLength);
    // Set directly rather than through select(), so no selection event is raised.
    selectionStart_ = caret_ = int(text_.size());
}

void TextField::setText(std::string_view newText) {
    const std::u32string before = text_;
    setTextSilently(newText);
    if (text_ != before) changed(text());
}

void TextField::replace(int from, int to, std::u32string_view with) {
    if (from > to) std::swap(from, to);
    if (from == to && with.empty()) return;
    // Ends the selection while the old text is still there, so that the positions in the event fit
    // the text that goes with it.
    select(from, from);
    text_.replace(from, to - from, with);
    selectionStart_ = caret_ = from + int(with.size());
    changed(text());
}

void TextField::type(std::string_view typed) {
    for (char32_t code : ui::decodeUtf8(typed)) {
        // The selection does not count towards the limit, as it is about to be replaced: a full
        // field of 10 with 3 selected still takes a letter.
        if (!ui::isPrintable(code) || int(text_.size()) - std::abs(caret_ - selectionStart_) >= maxLength) continue;
        // Sees the text with the earlier letters of the same input already in it. It may return
        // another letter, or 0 to refuse this one.
        if (validate) code = validate(text(), std::min(selectionStart_, caret_), code);
        if (code != 0) replace(selectionStart_, caret_, {&code, 1});
    }
}

// At the very start both ends are 0, and replace() does nothing.
void TextField::erase() { replace(selectionStart_ != caret_ ? selectionStart_ : std::max(caret_ - 1, 0), caret_, {}); }

void TextField::select(int from, int to) {
    const int length = int(text_.size());
    // Clamping here lets callers pass one step too far, as the arrow keys do. Both ends are stored
    // before an event is raised, so listeners see the new state. A bare caret move raises none.
    const int oldStart = std::exchange(selectionStart_, std::clamp(from, 0, length));
    const int oldEnd = std::exchange(caret_, std::clamp(to, 0, length));
    if (selectionStart_ == oldStart && caret_ == oldEnd) return;
    if (selectionStart_ != caret_) {
        textSelected(text(), selectionStart_, caret_);
    } else if (oldStart != oldEnd) {
        selectionEnded(text(), oldStart, oldEnd);
    }
}

void TextField::endEditing() {
    // Cleared first, so that losing the focus after Enter does not raise editEnded a second time.
    if (!std::exchange(editing_, false)) return;
    select(caret_, caret_);
    editEnded(text());
}

void TextField::onSubmit() {
    if (input::lastDevice() != InputDevice::KeyboardAndMouse) {
        // This way editing_ stays false, and onFrame() finishes the job.
        keyboard_ = TextKeyboard::open(text());
        return;
    }
    focus();
    beginEditing();
}

void TextField::onFocusLost() {
    endEditing();
    focusLost(text());
}

void TextField::onFrame() {
    if (!keyboard_ || keyboard_->isShown()) return;
    // Emptied before the events, so the same result is not taken twice.
    const TextKeyboard closed = *std::exchange(keyboard_, {});
    if (closed.status() == TextKeyboard::Status::Done) {
        // With everything selected, the first accepted letter replaces the old text. An empty
        // result has no letter to do so, hence the erase.
        select(0, int(text_.size()));
        if (closed.text().empty()) erase();
        type(closed.text());
        submitted(text());
    }
    // Raised after a cancelled entry too, with the text as it was.
    editEnded(text());
}

void TextField::readKeyboard() {
    InputState::Devices& devices = inputState().now;
    const auto isDown = [&](Key key) { return devices[key].held || devices[key].pressed; };
    for (const InputState::Keystroke& stroke : devices.keystrokes) {
        // Checked for each stroke, since Enter or Escape may end the editing midway; the strokes
        // after it are dropped.
        if (!editing_) return;
        // The repeats of the Enter that began the editing must not end it.
        if (stroke.key == Key::Enter && !devices[Key::Enter].pressed) continue;
        stroke.key ? pressKey(*stroke.key, isDown(Key::Shift), isDown(Key::Ctrl)) : type(stroke.text);
    }
}

void TextField::pressKey(Key key, bool shift, bool ctrl) {
    const int length = int(text_.size());
    // With Shift the start stays where it is and the selection grows or shrinks; without it both
    // ends meet at the new place.
    const auto moveCaret = [&](int to) { select(shift ? selectionStart_ : to, to); };
    switch (key) {
        case Key::Left: return moveCaret(caret_ - 1);
        case Key::Right: return moveCaret(caret_ + 1);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(length);
        case Key::Backspace: return erase();
        case Key::Delete:
            return replace(selectionStart_, selectionStart_ != caret_ ? caret_ : std::min(caret_ + 1, length), {});
        case Key::A: return ctrl ? select(0, length) : void();
        case Key::Enter: submitted(text()); return endEditing();
        case Key::Escape: return endEditing();
        default: return;
    }
}

void TextField::arrange(Vec2 size) {
    if (placeholder) placeholder->setActive(text_.empty() && !editing_);
    if (!display) return;
    display->text = text();
    // Markup must show as typed, or the letters of the layout would no longer match the indices of
    // the text.
    display->style.rich = display->style.wraps = false;
    if (!caretMark_) {
        caretMark_ = rectOf(display->object().addChild("Caret"));
        caretMark_->object().add<Picture>();
    }

    // With one more letter at the end, every position of the caret is the pen position of a letter.
    const Vec2 box{size.x + rectOf(display->object()).size.x, 0};
    const TextLayout layout = editing_ ? ui::layOutText(text() + " ", display->style, box) : TextLayout();
    const bool selects = selectionStart_ != caret_;
    // Guards the two lookups below. Without editing the layout is empty, so the mark is hidden as
    // well.
    const bool shows = int(layout.letters.size()) > std::max(selectionStart_, caret_);
    // A caret shows for the first half of each second; a selection does not blink.
    caretMark_->object().setActive(shows && (selects || wrap(unscaledTime(), kBlinkSeconds) < kBlinkSeconds / 2));
    if (!shows) return;
    const auto [left, right] =
        std::minmax(layout.letters[selectionStart_].position.x, layout.letters[caret_].position.x);
    // For a bare caret left equals right and the width is 2; a selection from 10 to 50 is 42 wide.
    caretMark_->place(anchor::left, {left, 0}, {right - left + kCaretWidth, display->style.size * 1.2f});
    caretMark_->object().get<Picture>()->color = uiTheme().accent.withAlpha(selects ? kSelectionOpacity : 1);
}

}  // namespace vant

/*
 * Listens to one text field from waking until destruction. Each report goes to the log, to the
 * label or to both, and the field's content is left as typed.
 */
#include "puzzles/tools/InputFieldEventCheck.h"

#include "platform/ui/label.h"
#include "platform/ui/text_field.h"
#include "platform/ui/utf8.h"

namespace vant {

void InputFieldEventCheck::onWake() {
    // The label comes from this component's own object and replaces whatever m_TextComponent held.
    m_TextComponent = object().get<Label>();
    TextField& field = *InputFieldComponent;
    field.focusGained.add(*this, [this] { logFocus("Input Field has been Selected."); });
    field.focusLost.add(*this, [this] { logFocus("Input Field has been Deselected."); });
    field.changed.add(*this, &InputFieldEventCheck::showCharacterCodes);
    field.submitted.add(*this,
                        [this](const std::string& text) { m_TextComponent->text = "OnSumbit Event - [" + text + "]"; });
    field.editEnded.add(*this,
                        [](const std::string& text) { logInfo("OnEndEdit event received. text = [{}].", text); });
    field.textSelected.add(*this, [](const std::string&, int from, int to) {
        logInfo("Text has been selected. Selection: [{},{}].", from, to);
    });
    field.selectionEnded.add(*this, [] { logInfo("OnEndTextSelection event received."); });
    // Returns the character it was given, so the hook observes the input without filtering it.
    field.validate = [](const std::string& text, int, char32_t added) {
        logInfo("{}  {}", text, ui::encodeUtf8(std::u32string(1, added)));
        return added;
    };
}

void InputFieldEventCheck::onDestroy() {
    if (!InputFieldComponent) return;
    TextField& field = *InputFieldComponent;
    // One loop can take these five because their addresses have the same type; textSelected passes
    // other arguments and is cleared on its own.
    for (auto* event : {&field.focusGained, &field.focusLost, &field.changed, &field.submitted, &field.editEnded}) {
        event->clear();
    }
    field.textSelected.clear();
    field.selectionEnded.clear();
}

// Rebuilds the label from the text's code points, in decimal with a dash after each: Ab becomes
// 65-98-.
void InputFieldEventCheck::showCharacterCodes(const std::string& text) {
    logInfo("OnValueChange event received. New text is [{}].", text);
    m_TextComponent->text.clear();
    for (const char32_t character : ui::decodeUtf8(text))
        m_TextComponent->text += fmt::format("{}-", uint32_t(character));
}

void InputFieldEventCheck::logFocus(const char* change) const {
    const std::string text = InputFieldComponent->text();
    // The length counts code points, not bytes, so a letter that UTF-8 stores in two bytes adds 1.
    logInfo("{}\nThe text is: [{}] with length of [{}].", change, text, ui::decodeUtf8(text).size());
}

}  // namespace vant

/*
 * Shows or hides a hint's icon and text together.
 */
#include "player/hud/UIHint.h"

#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace vant {

void UIHint::setHint(const std::string& hintMessage) {
    if (hintMessage.empty()) return show(false);
    hintText->text = hintMessage;
    // While hidden, the new text is stored but stays invisible until setHintVisibility(true).
    if (!hidingHint) show(true);
}

void UIHint::setHintVisibility(bool visible) {
    show(visible);
    hidingHint = !visible;
}

void UIHint::show(bool shown) { myIcons->enabled = hintText->enabled = shown; }

}  // namespace vant

#include "player/menu/MenuWidget.h"

namespace vant {

void MenuWidget::highlight() {
    tint(highlightColor);
    highlighted = true;
}

void MenuWidget::unhighlight() {
    tint(regularColor);
    highlighted = false;
}

void MenuWidget::onFocus() {
    if (interactable) executeSelect();
}

void MenuWidget::onFocusLost() {
    if (interactable) unhighlight();
}

void MenuWidget::onSubmit() {
    // A mouse that has passed over the group leaves the focused widget unlit.
    if (!highlighted && hasFocus()) onFocus();
    executeClick();
}

void MenuWidget::setUsable(bool usable) {
    interactable = usable;
    highlighted = false;
    tint(usable ? regularColor : disabledColor);
}

}  // namespace vant

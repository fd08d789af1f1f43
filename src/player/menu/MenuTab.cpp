/*
 * Finds the tab's label and its sibling tabs on waking, and raises the click event only while the
 * tab is lit.
 */
#include "player/menu/MenuTab.h"

#include "platform/ui/label.h"

namespace vant {

void MenuTab::onWake() {
    myText = object().getInChildren<Label>();
    allTabs = siblings<MenuTab>();
}

void MenuTab::executeClick() {
    if (highlighted) OnClickEvent();
}

void MenuTab::tint(Color color) { myText->color = color; }

}  // namespace vant

/*
 * Shows and hides the canvas child together with menuActive, and starts hidden once the canvas has
 * been found.
 */
#include "player/menu/TarnSimpleMenu.h"

#include "platform/device.h"

namespace vant {

void TarnSimpleMenu::onWake() {
    TarnMenu::onWake();
    menuCanvas = object().findChild("MenuCanvas");
    show(false);
}

void TarnSimpleMenu::show(bool shown) {
    menuCanvas->setActive(shown);
    menuActive = shown;
}

void TarnSimpleMenu::exitGameButtonPressed() { device::quit(); }

}  // namespace vant

#pragma once

#include "player/menu/TarnMenu.h"

namespace vant {

/// A menu that only shows and hides its child "MenuCanvas".
class TarnSimpleMenu : public TarnMenu {
public:
    Ref<Object> menuCanvas;

    void activateMenu() override { show(true); }
    void deactivateMenu() override { show(false); }
    void exitGameButtonPressed();

private:
    void onWake() override;
    void show(bool shown);
};

}  // namespace vant

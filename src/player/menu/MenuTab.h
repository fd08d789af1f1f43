/*
 * Declares a tab header that reacts to the press of the pointer, not to its release.
 */
#pragma once

#include "player/menu/MenuWidget.h"

namespace vant {

class Label;

/// The header of a menu's tab.
class MenuTab : public MenuWidget {
public:
    Ref<Label> myText;
    Event<> OnClickEvent;
    Refs<MenuTab> allTabs;

    void executeSelect() override { highlightAloneAmong(allTabs); }
    void executeClick() override;
    void ForceSelectTab() { executeSelect(); }

    // Lights the tab directly, without unlighting its siblings as executeSelect() does. The press
    // that follows needs it lit.
    void onPointerEnter(const PointerEvent&) override { highlight(); }
    void onPointerDown(const PointerEvent&) override { executeClick(); }

private:
    void onWake() override;
    void tint(Color color) override;
};

}  // namespace vant

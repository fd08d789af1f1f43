/*
 * Turns presses and releases of four arrows into two axis values that other code can poll through
 * the shared instance.
 */
#pragma once

#include "common/singleton.h"

namespace vant {

/// Keeps the direction of four on-screen arrows.
class MyTouchControls : public Component {
public:
    static inline Ref<MyTouchControls> Instance;

    // Takes the values -1 for left, 1 for right and 0 after a release; vertical does the same with
    // down and up.
    float horizontal = 0;
    float vertical = 0;

    float Horizontal() const { return horizontal; }
    float Vertical() const { return vertical; }
    void leftArrowDown() { horizontal = -1; }
    void leftArrowUp() { horizontal = 0; }
    void rightArrowDown() { horizontal = 1; }
    void rightArrowUp() { horizontal = 0; }
    void upArrowDown() { vertical = 1; }
    void upArrowUp() { vertical = 0; }
    void downArrowDown() { vertical = -1; }
    void downArrowUp() { vertical = 0; }

private:
    void onWake() override { claimInstance(Instance, *this); }
};

/// Marks a set of touch buttons.
class MobileButtonsManager : public Component {
public:
    bool ShowOnEditor = false;
};

}  // namespace vant

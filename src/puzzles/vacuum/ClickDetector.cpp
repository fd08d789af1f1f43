/*
 * Forwards presses and releases to the Dragger, with the left flag choosing the button, so the
 * catcher's flag stays set from pointer down to pointer up.
 */
#include "puzzles/vacuum/ClickDetector.h"

#include "puzzles/vacuum/Dragger.h"

namespace vant {

void ClickDetector::onPointerDown(const PointerEvent& event) {
    logInfo("Mouse Down: {}", event.over ? event.over->name : object().name);
    if (left) {
        mDragger->LeftButton_Down();
    } else {
        mDragger->RightButton_Down();
    }
}

void ClickDetector::onPointerUp(const PointerEvent&) {
    logInfo("Mouse Up");
    if (left) {
        mDragger->LeftButton_Up();
    } else {
        mDragger->RightButton_Up();
    }
}

}  // namespace vant

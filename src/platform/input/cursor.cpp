/*
 * Keeps the cursor's wishes in the shared input state and derives from them, the window's focus
 * and the last device whether the mouse is captured and the cursor shown.
 */
#include "platform/input/input_state.h"

namespace vant {

// A count rather than a flag, so the pointer stays free until the last of several holders is
// disabled.
void FreePointer::onEnable() { ++inputState().freePointers; }
void FreePointer::onDisable() { --inputState().freePointers; }

namespace input {

void setCursorLocked(bool locked) { inputState().cursorLocked = locked; }
bool isCursorLocked() { return inputState().cursorLocked; }
void setCursorVisible(bool visible) { inputState().cursorVisible = visible; }
bool isCursorVisible() { return inputState().cursorVisible; }

bool isPointerWanted() { return inputState().panelIsOpen || inputState().freePointers > 0; }

bool isMouseCaptured() {
    return isCursorLocked() && !isPointerWanted() && world().isFocused() && !InputState::mouseIsFinger();
}

bool showsCursor() {
    if (InputState::mouseIsFinger() || !world().isFocused()) return true;
    // Capture and gamepad use both override the visibility that was asked for.
    if (isMouseCaptured() || lastDevice() == InputDevice::Gamepad) return false;
    return isPointerWanted() || isCursorVisible();
}

}  // namespace input
}  // namespace vant

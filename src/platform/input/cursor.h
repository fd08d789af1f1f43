#pragma once

#include "platform/scene/component.h"

namespace vant {

/// Frees and shows the pointer for as long as it is running, and lets the gamepad's left stick steer one. It is for
/// pointing at the world; an open Panel frees the pointer by itself.
class FreePointer : public PlatformComponent {
    void onEnable() override;
    void onDisable() override;
};

namespace input {

/// A locked cursor is captured whenever nothing needs it. Each scene starts with it unlocked and visible.
void setCursorLocked(bool locked);
bool isCursorLocked();
void setCursorVisible(bool visible);
bool isCursorVisible();

/// A panel is open or a FreePointer is running.
bool isPointerWanted();

// What the window has to do about it.

/// Locked, not wanted, the window has the focus, and the mouse is not standing in for a finger.
bool isMouseCaptured();
bool showsCursor();

}  // namespace input
}  // namespace vant

/*
 * Moves the stick's base to where the thumb lands, passes press, drag and release on to the
 * controls under ControlsParent, and brings the base home on release.
 */
#include "player/input/JoystickPositionBaheviour.h"

#include "platform/ui/picture.h"
#include "platform/ui/rect.h"
#include "player/input/ScreenControl.h"

namespace vant {

// Taken anew at each enabling, so the base must be back home by then.
void JoystickPositionBaheviour::onEnable() { defaultPos = _joystick->object().position(); }

// Hidden under a thumb, it would never hear the release and would take that place for its home.
void JoystickPositionBaheviour::onDisable() { onPointerUp({}); }

void JoystickPositionBaheviour::onFirstFrame() {
    defaultPos = _joystick->object().position();
    object().get<Picture>()->color.a = 0;
    _controls = ControlsParent->getAll<ScreenControl>();
}

void JoystickPositionBaheviour::onPointerDown(const PointerEvent& event) {
    // The base moves first, so the controls get the press with the stick already under the thumb.
    _joystick->moveToScreenPoint(event.position);
    for (const Ref<ScreenControl>& control : _controls) control->onPointerDown(event);
}

void JoystickPositionBaheviour::onDrag(const PointerEvent& event) {
    for (const Ref<ScreenControl>& control : _controls) control->onDrag(event);
}

void JoystickPositionBaheviour::onPointerUp(const PointerEvent& event) {
    for (const Ref<ScreenControl>& control : _controls) control->onPointerUp(event);
    _joystick->object().setPosition(defaultPos);
}

}  // namespace vant

#pragma once

#include "platform/scene.h"
#include "platform/ui/events.h"

namespace vant {

class ScreenControl;
class ScreenStick;
class UiRect;

/// The area in which the on-screen stick comes to the thumb.
class JoystickPositionBaheviour : public Component, public PointerTarget, public DragTarget {
public:
    Ref<vant::ScreenStick> ScreenStick;
    Ref<Object> ControlsParent;  ///< Its controls receive the area's touches.
    Ref<UiRect> _joystick;       ///< The stick's base.
    Vec3 defaultPos;
    Refs<ScreenControl> _controls;

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
};

}  // namespace vant

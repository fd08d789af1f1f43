#pragma once

#include "platform/input/virtual_control.h"
#include "platform/ui/events.h"

namespace vant {

/// An on-screen control that feeds an action, like one more device.
class ScreenControl : public VirtualControl, public PointerTarget, public DragTarget {
public:
    std::string _controlPath;  ///< The name of the action.

    const std::string& controlPath() const override { return _controlPath; }
    void onPointerUp(const PointerEvent& event) override = 0;
    void onPointerDown(const PointerEvent& event) override = 0;
    void onDrag(const PointerEvent& event) override = 0;
};

/// The knob of the on-screen stick.
class ScreenStick : public ScreenControl {
public:
    float _movementRange = 50;  ///< How far it travels, in canvas units.

    float MovementRange() const { return _movementRange; }
    void MovementRange(float range) { _movementRange = range; }
    void onPointerUp(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    void onFirstFrame() override;
    void displace(Vec2 offset);

    Vec2 _startPos;
    Vec2 _pointerDownPos;
};

/// An on-screen button that holds its action down for as long as it is touched.
class ScreenButton : public ScreenControl {
public:
    void onPointerUp(const PointerEvent&) override { send(0.0f); }
    void onPointerDown(const PointerEvent&) override { send(1.0f); }
    /// A thumb that slides keeps it down.
    void onDrag(const PointerEvent&) override {}
};

}  // namespace vant

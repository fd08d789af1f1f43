#pragma once

#include "platform/ui/control.h"

namespace vant {

/// An on-screen button that tells when it goes down and when it comes up.
class MyVirtualButton : public Control {
public:
    Event<> OnPressEvent;
    Event<> OnReleaseEvent;

    void onPointerDown(const PointerEvent&) override { OnPressEvent(); }
    void onPointerUp(const PointerEvent&) override { OnReleaseEvent(); }
    void onSubmit() override {
        OnPressEvent();
        OnReleaseEvent();
    }
};

}  // namespace vant

#pragma once

#include "platform/ui/control.h"

namespace vant {

/// A control that does something when it is clicked, tapped or submitted.
class Button : public Control {
public:
    Event<> clicked;

    void onClick(const PointerEvent&) override { clicked(); }
    void onSubmit() override { clicked(); }
};

}  // namespace vant

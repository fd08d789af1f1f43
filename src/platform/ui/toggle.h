#pragma once

#include "platform/ui/control.h"
#include "platform/ui/rect.h"

namespace vant {

/// A switch that is on or off.
class Toggle : public Control, public Arranger {
public:
    /// Each is active only in that state.
    Ref<Object> onLook, offLook;
    Event<bool> changed;
    /// The player has flipped it, rather than code.
    Event<> operated;

    bool isOn() const { return on_; }
    /// Raises `changed` if that is a change.
    void setOn(bool on);
    void setOnSilently(bool on) { on_ = on; }

    void onClick(const PointerEvent&) override { onSubmit(); }
    void onSubmit() override;

private:
    void arrange(Vec2 size) override;

    bool on_ = false;
};

}  // namespace vant

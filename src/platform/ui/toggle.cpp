/*
 * Flips a switch and shows the look that fits its state.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/object.h"

namespace vant {

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) != on) changed(on);
}

void Toggle::onSubmit() {
    // Raised before the flip, so listeners still see the old state.
    operated();
    setOn(!on_);
}

void Toggle::arrange(Vec2) {
    if (onLook) onLook->setActive(on_);
    if (offLook) offLook->setActive(!on_);
}

}  // namespace vant

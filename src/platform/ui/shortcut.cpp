/*
 * Picks the button name for the device used last, writes it into the hint and fits the badge
 * around it.
 */
#include "platform/ui/shortcut.h"

#include "platform/input/action_map.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace vant {

std::string Shortcut::buttonName() const {
    const InputDevice device = input::lastDevice();
    if (device == InputDevice::KeyboardAndMouse && key) return input::nameOf(*key);
    if (device == InputDevice::Gamepad && padButton) return input::nameOf(*padButton);
    return input::buttonNameOf(action);
}

void Shortcut::arrange(Vec2) {
    if (!hint) return;
    hint->text = buttonName();
    if (!badge) return;
    badge->setActive(!hint->text.empty());
    Vec2& size = rectOf(*badge).size;
    // At least as wide as high: a height of 40 with text of 50 gives 70, with text of 10 it stays
    // 40.
    size.x = std::max(size.y, hint->measure().x + size.y / 2);
}

}  // namespace vant

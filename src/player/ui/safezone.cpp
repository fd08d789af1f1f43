/*
 * Fits a rectangle to the device's safe area on waking and again when a frame finds the area
 * changed.
 */
#include "player/ui/safezone.h"

#include "platform/device.h"
#include "platform/ui/rect.h"

namespace vant {

void safezone::onWake() {
    rectTransform = rectOf(object());
    UpdateSafeArea();
}

void safezone::onFrame() {
    const Rect area = device::safeArea();
    if (area.origin != _safeArea.origin || area.size != _safeArea.size) UpdateSafeArea();
}

void safezone::UpdateSafeArea() {
    _safeArea = device::safeArea();
    // Division gives screen fractions: 100 of 2000 becomes 0.05.
    rectTransform->span(_safeArea.origin / device::screenSize(), _safeArea.max() / device::screenSize());
}

}  // namespace vant

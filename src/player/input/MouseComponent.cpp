/*
 * Turns mouse movement into pitch on its own object and yaw on playerBody, so looking up never
 * tilts the body.
 */
#include "player/input/MouseComponent.h"

#include "platform/input.h"

namespace vant {

void MouseComponent::onFirstFrame() { input::setCursorLocked(true); }

void MouseComponent::onFrame() {
    const Vec2 turn = input::mouseAxes() * mouseSensitivity * frameTime();
    // The clamp stops the view from tipping over backwards.
    xRotation = std::clamp(xRotation - turn.y, -90.0f, 90.0f);
    object().setLocalAngles({xRotation, 0, 0});
    playerBody->rotateAround(playerBody->position(), kUp, turn.x);
}

}  // namespace vant

/*
 * Moves and turns its object from the direction axes, scaled by frame time so that the pace does
 * not depend on the frame rate.
 */
#include "puzzles/tools/SpiderController.h"

#include "platform/input/devices.h"
#include "platform/localization.h"

namespace vant {
namespace {

constexpr float kDegreesPerSecond = 100;

}  // namespace

void SpiderController::onFrame() {
    const Vec2 axes = input::directionAxes();
    direction = axes.y;
    rotation = axes.x;
    // The keys only open the gate; sign and size come from the axis.
    if (input::isHeld(Key::W) || input::isHeld(Key::S)) {
        object().translate(object().forward() * direction * speed * frameTime());
    }
    if (input::isHeld(Key::A) || input::isHeld(Key::D))
        object().rotate(kUp * rotation * kDegreesPerSecond * frameTime());
}

}  // namespace vant

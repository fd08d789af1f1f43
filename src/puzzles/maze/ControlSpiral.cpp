/*
 * Shows the spiral and its block when the player enters the trigger and hides them on exit,
 * raising shownChanged after both objects have switched.
 */
#include "puzzles/maze/ControlSpiral.h"

#include "common/tags.h"
#include "platform/physics/collider.h"

namespace vant {

void ControlSpiral::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::Player) show(true);
}

void ControlSpiral::onTriggerExit(Collider& other) {
    if (other.object().tag == tags::Player) show(false);
}

void ControlSpiral::show(bool shown) {
    blockHipno->setActive(shown);
    spiral->setActive(shown);
    shownChanged(shown);
}

}  // namespace vant

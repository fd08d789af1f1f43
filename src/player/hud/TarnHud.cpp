/*
 * Holds what the HUDs share: claiming the instance, fetching the record before each updateHUD, and
 * the pulse.
 */
#include "player/hud/TarnHud.h"

#include "common/singleton.h"
#include "player/interaction/InteractionManagerScript.h"

namespace vant {

void TarnHud::onWake() { claimInstance(Instance, *this); }

void TarnHud::onFrame() {
    myHUDData = InteractionManagerScript::Instance->myHUDData;
    updateHUD();
}

void TarnHud::pulse(Object& widget, Vec3& target, Vec3 smallest, Vec3 largest, float rate) {
    constexpr float kNearEnough = 0.1f;
    widget.setLocalScale(lerp(widget.localScale(), target, rate * frameTime()));
    // Easing only approaches its target, hence the tolerance. The exact comparison works because
    // target is copied from the extremes.
    if (distance(widget.localScale(), target) < kNearEnough) target = target == largest ? smallest : largest;
}

}  // namespace vant

/*
 * Glides its own object to a target's position and rotation in the time `tiempo`.
 */
#include "frontend/menu/LerpCamera.h"

namespace vant {

void LerpCamera::onWake() { miTrans = object(); }

void LerpCamera::SoyLerHacia(Ref<Object> destino) { start(MoveToPosition(destino, tiempo)); }

Routine LerpCamera::MoveToPosition(Ref<Object> newLocalTarget, float time) {
    // The start pose is taken once, but the target is read every frame, so a moving one is
    // followed. A time of 0 moves nothing.
    const Pose from = miTrans->pose();
    for (float elapsed = 0; elapsed < time;) {
        elapsed += frameTime();
        miTrans->setPosition(lerp(from.position, newLocalTarget->position(), elapsed / time));
        miTrans->setRotation(slerp(from.rotation, newLocalTarget->rotation(), elapsed / time));
        co_await endOfFrame();
    }
}

}  // namespace vant

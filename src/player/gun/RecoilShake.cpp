/*
 * Shakes the object at random around its resting position, more weakly as time runs out, and then
 * puts it back.
 */
#include "player/gun/RecoilShake.h"

#include "platform/random.h"

namespace vant {

void RecoilShake::shake() { start(jolt()); }

Routine RecoilShake::jolt() {
    const Vec3 rest = object().localPosition();
    for (float left = duration; left > 0; left -= frameTime()) {
        // With the default values and 0.09 s left, the offset is at most 0.015 m.
        object().setLocalPosition(rest + chance().insideUnitSphere() * strength * (left / duration));
        co_await nextFrame();
    }
    object().setLocalPosition(rest);
}

}  // namespace vant

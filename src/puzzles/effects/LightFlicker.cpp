/*
 * Moves a light towards a new random intensity around its starting one, at fixed intervals.
 */
#include "puzzles/effects/LightFlicker.h"

#include "platform/random.h"
#include "platform/renderer/light.h"

namespace vant {

void LightFlicker::onFirstFrame() {
    source = object().get<Light>();
    initialIntensity = source->intensity;
    start(flicker());
}

Routine LightFlicker::flicker() {
    // Setting noFlicker ends the routine for good and leaves the last intensity in place.
    while (!noFlicker) {
        const float target = chance().between(initialIntensity - maximumDim, initialIntensity + maximumBoost);
        source->intensity = lerp(source->intensity, target, strength * frameTime());
        co_await seconds(speed);
    }
}

}  // namespace vant

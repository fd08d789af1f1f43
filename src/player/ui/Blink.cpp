/*
 * Pulses a light with two repeating calls of equal period, one fading up and one fading down.
 */
#include "player/ui/Blink.h"

#include "player/ui/UIEffects.h"

namespace vant {
namespace {

constexpr float kPeriod = 2;
constexpr float kBrightAlpha = 0.4f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void Blink::MiStart() {
    callRepeating("DaleLuz", 1, kPeriod, &Blink::DaleLuz);
    // Offset by the fade's length: up starts at 1 s, down at 1.2 s, up again at 3 s.
    callRepeating("NoDaleLuz", 1 + kFadeSeconds, kPeriod, &Blink::NoDaleLuz);
}

void Blink::DaleLuz() { efecto->DoCustomFade(0, kBrightAlpha, kFadeSeconds); }

void Blink::NoDaleLuz() { efecto->DoCustomFade(kBrightAlpha, 0, kFadeSeconds); }

void Blink::UpCanceldate() {
    cancelAllCalls();
    NoDaleLuz();
}

}  // namespace vant

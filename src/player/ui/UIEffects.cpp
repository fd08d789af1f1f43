#include "player/ui/UIEffects.h"

#include "platform/ui/fade_group.h"

namespace vant {

void UIEffects::onWake() { canvasGroup = object().get<FadeGroup>(); }

void UIEffects::onFirstFrame() {
    degrada = false;
    if (!desactiva || !canvasGroup) return;
    canvasGroup->alpha = 0;
    catchInput(false);
}

void UIEffects::DoFadeIn() {
    catchInput(true);
    start(SubeFade(0, 1, 1));
}

void UIEffects::DoFadeOut() {
    // A fade in its last frames is all but clear, and starting over would flash the screen.
    constexpr float kAsGoodAsClear = 1e-4f;
    if (canvasGroup && canvasGroup->alpha > kAsGoodAsClear) DoCustomFade(1, 0, 1);
}

void UIEffects::DoCustomFade(float alphaini, float alphaout, float time) {
    catchInput(false);
    start(SubeFade(alphaini, alphaout, time));
}

void UIEffects::catchInput(bool catching) {
    if (canvasGroup) canvasGroup->blocksPointer = canvasGroup->interactable = catching;
}

Routine UIEffects::SubeFade(float alphaStart, float alphaFinish, float time) {
    if (!canvasGroup || degrada) co_await nextFrame();
    if (!canvasGroup) co_return;
    degrada = true;
    canvasGroup->alpha = alphaStart;
    for (float elapsedTime = 0; elapsedTime < time;) {
        // Each step starts from the current alpha, so one with no time in it would still move a paused fade on.
        if (frameTime() > 0) canvasGroup->alpha = lerp(canvasGroup->alpha, alphaFinish, elapsedTime / time);
        elapsedTime += frameTime();
        co_await endOfFrame();
    }
    canvasGroup->alpha = alphaFinish;
    degrada = false;
}

}  // namespace vant

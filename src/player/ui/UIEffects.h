#pragma once

#include "platform/scene.h"

namespace vant {

class FadeGroup;

/// Fades a group of the interface in and out. Fades stand still while the game is paused.
class UIEffects : public Component {
public:
    Ref<FadeGroup> canvasGroup;
    bool degrada = false;    ///< A fade is running.
    bool desactiva = false;  ///< It starts hidden.

    /// From clear to opaque in 1 s. The group catches all pointer input from now on.
    void DoFadeIn();
    /// From opaque to clear in 1 s, unless it is clear already.
    void DoFadeOut();
    /// Lets pointer input through, whichever way it fades.
    void DoCustomFade(float alphaini, float alphaout, float time);
    /// The fade itself.
    Routine SubeFade(float alphaStart, float alphaFinish, float time);

private:
    void onWake() override;
    void onFirstFrame() override;
    void catchInput(bool catching);
};

}  // namespace vant

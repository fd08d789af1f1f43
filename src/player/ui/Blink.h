#pragma once

#include "platform/scene.h"

namespace vant {

class UIEffects;

/// The pulse of the alarm light.
class Blink : public Component {
public:
    Ref<UIEffects> efecto;

    /// Starts pulsing.
    void MiStart();
    /// Lights up.
    void DaleLuz();
    /// Goes dark.
    void NoDaleLuz();
    /// Stops pulsing.
    void UpCanceldate();
};

}  // namespace vant

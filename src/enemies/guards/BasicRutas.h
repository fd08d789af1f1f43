#pragma once

#include "platform/scene.h"
#include "platform/tween.h"

namespace vant {

/// A route with its duration and ease.
class BasicRutas : public Component {
public:
    float tiempo = 0;
    Ease easeType = {};
    Ref<TweenPath> camino;

private:
    void onWake() override { posIni = object().position(); }

    Vec3 posIni;
};

}  // namespace vant

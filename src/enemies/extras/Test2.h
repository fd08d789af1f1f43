#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;

/// A tool for trying the lord's catch: it repeats the animation while switched on.
class Test2 : public Component {
public:
    Ref<Animator> lord1, cam1;
    bool actuando = false;

private:
    void onFrame() override;
};

}  // namespace vant

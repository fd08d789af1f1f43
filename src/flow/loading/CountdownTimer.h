#pragma once

#include "platform/scene.h"

namespace vant {

class Text3D;

/// Counts down on a text in the world.
class CountdownTimer : public Component {
public:
    Ref<Text3D> tmpText;
    int startNumber = 10;
    int endNumber = 0;
    float interval = 1;

private:
    void onFirstFrame() override;
    Routine countDown();
};

}  // namespace vant

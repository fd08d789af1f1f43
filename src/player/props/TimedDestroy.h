#pragma once

#include "platform/scene.h"

namespace vant {

/// Removes its object after a moment.
class TimedDestroy : public Component {
public:
    float t = 0.4f;  ///< Seconds.

private:
    void onFirstFrame() override { destroy(object(), t); }
};

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

/// The building's lockdown, which keeps every way out shut until the virus or the cleaning robot ends it.
class Lockdown : public Component {
public:
    /// Raised once, whichever of the two comes first.
    Event<> lifted;

    bool isLifted() const { return isLifted_; }
    void lift() {
        if (!std::exchange(isLifted_, true)) lifted();
    }

private:
    bool isLifted_ = false;
};

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

/// Brings a dropped pickup back to where the player stood, if it ends up where he cannot get at it.
class ItemKeeper : public Component {
private:
    void onWake() override;
    void watchFall();
    Routine followUntilAtRest(Vec3 throwersFeet);
    bool isReachableFrom(Vec3 feet) const;
};

}  // namespace vant

#pragma once

#include "platform/scene.h"

namespace vant {

/// Closes a doorway to the enemies' paths while it is locked. Missions, keypads and alarms all lock and unlock doors in
/// their own ways, so it asks each frame.
class DoorLock : public Component {
public:
    std::function<bool()> isLocked;
    bool blocksPaths = true;
    /// Also raised at the first frame.
    Event<bool> changed;

private:
    void onFirstFrame() override { apply(isLocked()); }
    void onFrame() override;
    void apply(bool locked);

    bool locked_ = false;
};

/// On a new child of the doorway's root.
DoorLock& addDoorLock(Object& root, Vec2 size, std::function<bool()> isLocked);

}  // namespace vant

/*
 * Turns a polled lock test into a path obstacle that is switched on and off, and raises an event
 * whenever the answer changes.
 */
#include "scenes/kit/doors/DoorLock.h"

#include "platform/navigation.h"

namespace vant {

void DoorLock::onFrame() {
    if (isLocked() != locked_) apply(!locked_);
}

void DoorLock::apply(bool locked) {
    locked_ = locked;
    object().get<NavObstacle>()->enabled = locked && blocksPaths;
    changed(locked);
}

DoorLock& addDoorLock(Object& root, Vec2 size, std::function<bool()> isLocked) {
    Object& barrier = root.addChild("Lock");
    // The obstacle shares the lock's object, where apply() looks it up, and stays off until the
    // first frame.
    barrier.add<NavObstacle>(Vec3(size, 0.3f), Vec3(0, size.y / 2, 0)).enabled = false;
    auto& lock = barrier.add<DoorLock>();
    lock.isLocked = std::move(isLocked);
    return lock;
}

}  // namespace vant

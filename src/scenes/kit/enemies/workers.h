#pragma once

#include "platform/shapes.h"
#include "scenes/kit/figures/figures.h"

namespace vant {

/// One of the hypnotised staff. The object is tagged "Worker" and has a box collider.
class OfficeWorker : public Component {
public:
    Figure figure;
    bool seated = true;

    /// He wakes from his trance, runs to that place and is gone.
    void flee(Vec3 exit) { start(runAway(exit)); }

private:
    Routine runAway(Vec3 exit);
};

/// Any number gives one of six looks. Seated, `at` is on the floor under his chair, facing his desk; a shot stuns him.
/// He keeps changing between a few poses of his trance.
OfficeWorker& addOfficeWorker(int number, const Placement& at, bool seated = true);

}  // namespace vant

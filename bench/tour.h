#pragma once

#include <vector>

#include "platform/math.h"

namespace vant::bench {

/// A fixed route through the loaded level, from each of its waypoints to the next. The player is carried along it and
/// passes through doors, unseen by the enemies, who go on with their rounds.
class Tour {
public:
    Tour();

    /// Puts the player where he is after that share of the route.
    void placePlayer(float share) const;
    /// At a walk.
    float seconds() const;

private:
    struct Leg {
        Vec3 from, to;
    };

    std::vector<Leg> legs_;
    float length_ = 0;
};

}  // namespace vant::bench

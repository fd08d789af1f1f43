#pragma once

#include <vector>

#include "platform/math.h"

namespace vant::bench {

/// A fixed route through every room of the loaded level, with a look round in each. The player is carried along it and
/// passes through doors, unseen by the enemies, who go on with their rounds.
class Tour {
public:
    Tour();

    /// Puts the player where he is after that share of the route. A cutscene that he has walked into is played
    /// out first. Throws if he has been caught.
    void placePlayer(float share) const;
    /// At a walk.
    float seconds() const { return seconds_; }
    int rooms() const { return rooms_; }

private:
    struct Leg {
        Vec3 from, to;
        float yaw;
        /// Degrees.
        float turn;
        float seconds;
    };

    void add(const Leg& leg);

    std::vector<Leg> legs_;
    float seconds_ = 0;
    int rooms_ = 0;
};

}  // namespace vant::bench

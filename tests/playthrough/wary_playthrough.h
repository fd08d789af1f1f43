#pragma once

#include <set>

#include "playthrough/player/playthrough.h"

namespace vant {

/// A player who keeps out of the boss's hands: he outruns him round the loops, and uses the eye when that fails.
class WaryPlaythrough : public Playthrough {
protected:
    /// Waits on his feet, running from the boss whenever he has to.
    void waitWarily(std::string_view what, const std::function<bool()>& condition, float limit = 120);
    /// For `onTheWay`.
    void dodgeTheBoss();
    /// The boss keeps to his round and, for that many seconds, comes no nearer to that place than his sight reaches.
    /// Beyond the stop that he is making for, his round is a draw, so he is allowed the rest of the time to come
    /// straight back.
    bool isOutOfTheBossWayFor(Vec3 place, float seconds) const;

    /// The families of markers that he flees to.
    std::vector<std::string> refuges{"waypoint"};
    /// Rooms that he does not flee through, such as one that cameras watch.
    std::set<std::string> offLimits;

private:
    bool isThreatened() const;
    std::optional<Vec3> stepToSafety() const;
};

}  // namespace vant

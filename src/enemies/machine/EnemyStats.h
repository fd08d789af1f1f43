#pragma once

namespace vant {

/// How sharp and how fast an enemy is, at one difficulty.
struct EnemyStats {
    float lookSphereCastRadius = 0;
    float attackRange = 0;
    float lookRange = 0;  ///< Metres of sight; also degrees a second when it scans.
    float searchDuration = 0;
    float walkSpeed = 2;
    float runSpeed = 4;
    float timepoKo = 20;  ///< Seconds that a knock-out lasts.
};

}  // namespace vant

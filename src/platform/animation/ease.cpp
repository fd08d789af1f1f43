/*
 * Turns a share of time into a share of the way, with the ends pinned to exactly 0 and 1 before
 * any formula runs.
 */
#include "platform/animation/ease.h"

#include "platform/math.h"

namespace vant {
namespace {

float bounced(float share) {
    constexpr float kLanding = 0.55f;
    constexpr float kFirstHop = 0.18f;
    if (share < kLanding) return share * share / (kLanding * kLanding);
    const float after = (share - kLanding) / (1 - kLanding);
    // Two hops, the second lower: a quarter into this stretch the value is 0.865, three quarters
    // in it is 0.955.
    return 1 - kFirstHop * (1 - after) * std::abs(std::sin(2 * kPi * after));
}

}  // namespace

float eased(Ease ease, float share) {
    if (share <= 0) return 0;
    if (share >= 1) return 1;
    const float left = 1 - share;
    switch (ease) {
        case Ease::Linear: return share;
        case Ease::In: return share * share;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return share * share * (3 - 2 * share);
        case Ease::Overshoot: return 1 - left * left * (1 - 2.7f * share);
        case Ease::Bounce: return bounced(share);
        case Ease::Jump: break;
    }
    return 0;
}

}  // namespace vant

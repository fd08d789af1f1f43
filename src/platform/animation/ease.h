#pragma once

namespace vant {

/// How a movement spreads over its time.
enum class Ease {
    Linear,
    In,         ///< Starts slowly.
    Out,        ///< Ends slowly.
    InOut,      ///< Starts and ends slowly.
    Overshoot,  ///< Goes a little too far and comes back.
    Bounce,     ///< Arrives like something dropped.
    Jump,       ///< Waits, and is there at the very end.
};

/// The share of the way that is covered after that share of the time, which is clamped to 0..1.
float eased(Ease ease, float share);

}  // namespace vant

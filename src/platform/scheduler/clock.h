#pragma once

#include <optional>

#include "platform/scheduler.h"

namespace vant {

/// The world's time. Totals are doubles, so that hours of play do not blur a frame's length.
struct Clock {
    double scaled = 0;
    double unscaled = 0;
    float scaledStep = 0;
    float unscaledStep = 0;
    int64_t frame = 0;
    float scale = 1;
    bool inPhysicsStep = false;
    int targetFrameRate = 60;
    int captureFrameRate = 0;
    std::optional<WallTime> wallClockAtStart;

    void advance(float seconds);
    /// Whether a wait for that scaled time is over. It never is while the game is paused.
    bool hasReached(double due) const { return scale > 0 && scaledStep > 0 && scaled + kSlack >= due; }
    bool hasReachedUnscaled(double due) const { return unscaled + kSlack >= due; }

    /// Rounding must not push a wait of a whole number of frames into the next one.
    static constexpr double kSlack = 1e-5;
};

Clock& worldClock();

}  // namespace vant

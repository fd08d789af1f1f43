/*
 * Turns measured frame lengths into the world's time. Each advance() feeds two totals, one
 * unscaled and one multiplied by the time scale, and the free functions read them from the shared
 * worldClock(). A wall clock that has been set runs on the unscaled total, so neither a pause nor
 * slow motion holds it up.
 */
#include "platform/scheduler/clock.h"

#include <algorithm>

namespace vant {
namespace {

/// After a hitch the game slows down rather than leaping, which also caps the physics steps of one frame.
constexpr float kLongestFrameSeconds = 0.1f;

std::chrono::milliseconds elapsed() { return std::chrono::milliseconds(int64_t(worldClock().unscaled * 1000)); }

}  // namespace

void Clock::advance(float seconds) {
    // A capture rate replaces the measured time: at 30 each step is 1/30 s, however long the frame
    // took. Without one, a hitch of 0.5 s counts as 0.1 s.
    unscaledStep = captureFrameRate > 0 ? 1.0f / float(captureFrameRate) : std::min(seconds, kLongestFrameSeconds);
    scaledStep = unscaledStep * scale;
    unscaled += unscaledStep;
    scaled += scaledStep;
    ++frame;
}

float frameTime() { return worldClock().inPhysicsStep ? kPhysicsStepSeconds : worldClock().scaledStep; }
float unscaledFrameTime() { return worldClock().unscaledStep; }
float gameTime() { return float(worldClock().scaled); }
float unscaledTime() { return float(worldClock().unscaled); }
int64_t frameNumber() { return worldClock().frame; }

float timeScale() { return worldClock().scale; }
void setTimeScale(float scale) { worldClock().scale = std::max(scale, 0.0f); }

int targetFrameRate() { return worldClock().targetFrameRate; }
void setTargetFrameRate(int framesPerSecond) { worldClock().targetFrameRate = std::max(framesPerSecond, 1); }
int captureFrameRate() { return worldClock().captureFrameRate; }
void setCaptureFrameRate(int framesPerSecond) { worldClock().captureFrameRate = framesPerSecond; }

WallTime wallClock() {
    if (const auto start = worldClock().wallClockAtStart) return *start + elapsed();
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// Takes off what has already elapsed, because wallClock() adds it again: 12:00:00 set after 10 s
// is kept as 11:59:50.
void setWallClock(WallTime time) { worldClock().wallClockAtStart = time - elapsed(); }

}  // namespace vant

#pragma once

// Time. Routines and their waits come with this header; Component starts them and makes delayed calls.

#include <chrono>
#include <cstdint>

#include "platform/scheduler/routine.h"

namespace vant {

constexpr float kPhysicsStepSeconds = 0.02f;

/// Scaled seconds that this frame covers; inside a physics step, the length of the step.
float frameTime();
float unscaledFrameTime();
/// Scaled seconds since the program started.
float gameTime();
float unscaledTime();
int64_t frameNumber();

/// 0 pauses the game. A change applies from the next frame, but a pause holds timed waits and calls at once.
float timeScale();
void setTimeScale(float scale);

int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);
/// While above 0, every frame covers exactly one part in that many of a second, however long it takes.
int captureFrameRate();
void setCaptureFrameRate(int framesPerSecond);

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// The device's date and time, in UTC.
WallTime wallClock();
/// From now on the wall clock reads `time` and advances with the frames.
void setWallClock(WallTime time);

}  // namespace vant

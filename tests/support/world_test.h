#pragma once

#include <sys/types.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/world.h"

namespace vant {

/// A real world with no window or speaker, a data folder of its own, a fixed seed and a fixed date, stepped by hand.
/// The test fails if an error is logged that it did not ask for with expectError.
class WorldTest : public testing::Test {
protected:
    explicit WorldTest(WorldOptions worldOptions = {});
    ~WorldTest() override;

    /// Frames at the frame-rate target.
    void stepFrames(int count = 1);
    /// That many real seconds of frames, whatever the time scale.
    void stepSeconds(float duration);
    /// Steps until the condition holds. False if it still does not after `limit` seconds.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float limit = 60);
    /// The real seconds that pass until the condition holds. The test fails if it does not within `limit`.
    float secondsUntil(const std::function<bool()>& condition, float limit = 60);

    /// Runs `build` as a scene is built: what it adds wakes when it returns.
    void wire(const std::function<void()>& build);

    /// Quits and starts again with the same data folder, as a new run of the program would. Change `options` first to
    /// start differently.
    void restartWorld();
    void quitWorld() { world_.reset(); }
    /// Starts a second run of the program on the same data folder, in a process of its own that has read its stored
    /// values, and then restarts this one. It lives until stopOtherCopy or the end of the test.
    void startOtherCopy();
    /// Kills it outright, as a crash would end it.
    void stopOtherCopy();

    std::vector<std::string> logged(LogLevel level) const;
    /// Whether a line of that level containing `text` has been logged.
    bool wasLogged(LogLevel level, std::string_view text) const;
    /// Checks that an error containing `text` has been logged, and accepts all such errors so far.
    void expectError(std::string_view text);
    bool hasUnexpectedErrors() const;

    WorldOptions options;

private:
    struct Line {
        LogLevel level;
        std::string text;
        bool expected = false;
    };

    std::vector<Line> log_;
    std::unique_ptr<World> world_;
    pid_t otherCopy_ = 0;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return distance(arg, expected) <= tolerance; }

}  // namespace vant

namespace glm {
void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);
}  // namespace glm

#pragma once

#include <gmock/gmock.h>

#include "platform/window.h"

namespace vant {

/// Lets a test see the current world, drawn through the real graphics device with no display. It costs nothing while
/// the world steps. Make one in a test or its fixture:
///
///     TestScreen screen;
///     EXPECT_THAT(screen.capture().pixel(640, 360), IsColor(colors::red));
///     screen.save("/tmp/desk.png");
class TestScreen {
public:
    /// Also sets device::screenSize.
    explicit TestScreen(Vec2 size = {1280, 720});

    /// The world as it looks now, interface included.
    Image capture() { return window_.drawOffscreen(); }
    void save(const std::filesystem::path& pngFile);
    /// Of the latest capture.
    DrawCounts drawCounts() const { return window_.drawCounts(); }

private:
    Window window_;
};

/// Red, green and blue each within a few steps of a byte.
MATCHER_P(IsColor, expected, "") { return glm::all(glm::lessThan(glm::abs(arg.rgb() - expected.rgb()), Vec3(0.02f))); }

void PrintTo(const Color& color, std::ostream* out);

}  // namespace vant

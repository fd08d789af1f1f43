/*
 * Sets up offscreen drawing for tests, and prints colors legibly when a check fails.
 */
#include "support/test_screen.h"

#include "platform/device.h"

namespace vant {

// The window itself is one pixel; the wanted size goes to device::setScreen.
TestScreen::TestScreen(Vec2 size) : window_({.width = 1, .height = 1, .offscreen = true}) {
    device::setScreen(size);
    window_.serveWorld();
}

void TestScreen::save(const std::filesystem::path& pngFile) {
    EXPECT_TRUE(capture().savePng(pngFile)) << "cannot write " << pngFile;
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace vant

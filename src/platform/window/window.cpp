/*
 * Runs the game loop: each frame reads the input, reports the window's size, steps the world and
 * then applies what the game wants of the system. Frames of the loop are drawn by a callback that
 * showWorld hangs on the stage. showWorld must run before playFrame, since it also makes the event
 * reader.
 */
#include "platform/window.h"

#include <chrono>
#include <thread>

#include "platform/device.h"
#include "platform/input/cursor.h"
#include "platform/renderer/gl/frame_painter.h"
#include "platform/renderer/stage.h"
#include "platform/scheduler.h"
#include "platform/ui.h"
#include "platform/window/event_reader.h"

namespace vant {
namespace {

using rendering::stage;
using Seconds = std::chrono::duration<float>;
using SteadyClock = std::chrono::steady_clock;

/// A switch of the system's that is only thrown when the wish for it changes.
class Request {
public:
    template <class Apply>
    void update(bool wanted, Apply apply) {
        if (std::exchange(applied_, wanted) != wanted) apply(wanted);
    }

private:
    // Empty at first, which equals neither true nor false, so the first wish is applied even when
    // it is false.
    std::optional<bool> applied_;
};

bool isTextWanted() { return isTextKeyboardShown() || focusedControl().as<TextField>(); }

float targetFrameSeconds() { return 1.0f / float(targetFrameRate()); }

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowOptions& options) : display(options) {}

    // Declared first so that it is destroyed last: the painter needs its GL context, and the event
    // reader holds a reference to it.
    Display display;
    rendering::FramePainter painter;
    std::optional<EventReader> events;
    Request keepAwake, verticalSync, mouseCapture, cursor, textEntry;
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {}

Window::~Window() = default;

void Window::serveWorld() { stage().painter = parts_->painter; }

void Window::showWorld() {
    serveWorld();
    if (!parts_->events) parts_->events.emplace(parts_->display);
    device::setLinkOpener([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; });
    // Without this, a second call to play or playFrames would draw each frame twice.
    stage().drawing.remove(*this);
    stage().drawing.add(*this, [this] {
        if (SDL_GetWindowFlags(parts_->display.window()) & SDL_WINDOW_MINIMIZED) return;
        parts_->painter.drawFrame();
        SDL_GL_SwapWindow(parts_->display.window());
    });
}

void Window::play() {
    showWorld();
    SteadyClock::time_point due = SteadyClock::now();
    float seconds = targetFrameSeconds();
    while (!world().isQuitRequested()) {
        playFrame(seconds);
        // Counting from when a frame was due keeps the rate exact. A late frame is not made up for by hurrying.
        const auto period = std::chrono::round<SteadyClock::duration>(Seconds(targetFrameSeconds()));
        // At 60 frames a second, a frame due at 100 ms is followed by one at about 116.7 ms. If
        // the work lasts until 130 ms, the next is due at once and covers 30 ms.
        const SteadyClock::time_point next = std::max(due + period, SteadyClock::now());
        seconds = Seconds(next - due).count();
        due = next;
        std::this_thread::sleep_until(due);
    }
}

void Window::playFrames(int64_t count) {
    showWorld();
    for (int64_t i = 0; i < count && !world().isQuitRequested(); ++i) playFrame(targetFrameSeconds());
}

void Window::playFrame(float seconds) {
    // Input and size come first so that the step sees the latest. Requests come last so that
    // wishes made during the step take effect in the same frame.
    parts_->events->read();
    reportSize();
    world().step(seconds);
    applyRequests();
}

void Window::reportSize() {
    const Vec2 size = parts_->display.sizeInPixels();
    if (size != device::screenSize()) device::setScreen(size);
}

void Window::applyRequests() {
    Parts& parts = *parts_;
    parts.keepAwake.update(device::keepsAwake(),
                           [](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    // The bool serves as the swap interval: 1 waits for the display, 0 does not.
    parts.verticalSync.update(device::usesVerticalSync(), SDL_GL_SetSwapInterval);
    parts.mouseCapture.update(input::isMouseCaptured(), [](bool on) { SDL_SetRelativeMouseMode(SDL_bool(on)); });
    parts.cursor.update(input::showsCursor(), SDL_ShowCursor);
    // Left on during play, an input method would take the movement keys for the start of a word.
    parts.textEntry.update(isTextWanted(), [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
}

Image Window::screenshot() {
    serveWorld();
    reportSize();
    parts_->painter.drawFrame();
    return parts_->painter.readWindow();
}

Image Window::drawOffscreen() {
    // The window's size is not reported here, so device::screenSize stays as it was set.
    serveWorld();
    return parts_->painter.captureFrame();
}

DrawCounts Window::drawCounts() const { return parts_->painter.counts(); }

std::optional<std::filesystem::path> userDataFolder(const std::string& name) {
    // SDL creates the folder if need be. The text it returns is copied into the result before
    // SDL_free releases it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", name.c_str()), SDL_free);
    if (!path) return {};
    return path.get();
}

}  // namespace vant

#include "platform/window/display.h"

#include <fmt/core.h>
#include <malloc.h>

namespace vant {
namespace {

constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;

[[noreturn]] void fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself the library falls back on a driver that shows nothing, and the game would run on unseen.
void chooseVideoDriver(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!isSet("SDL_VIDEODRIVER")) {
        const bool x11 = isSet("DISPLAY"), wayland = isSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland)
            throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
}

/// A software driver takes and frees megabytes in every frame. If the heap handed them back to the system each time,
/// getting them again would take longer than the drawing.
void keepFreedMemory() {
    constexpr int kKeptBytes = 32 << 20;
    constexpr int kLargestHeapBlock = 8 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

void describeContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

Display::VideoSystem::VideoSystem(bool offscreen) {
    chooseVideoDriver(offscreen);
    // Fingers and the mouse are told apart by the game, so neither is to imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Nothing would hear of an interrupt that is turned into an event for a window without a loop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
}

Display::Display(const WindowOptions& options) : video_(options.offscreen) {
    keepFreedMemory();
    describeContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags));
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window(), std::min(kLeastWidth, options.width), std::min(kLeastHeight, options.height));
    context_.reset(SDL_GL_CreateContext(window()));
    if (!context_) fail("the display has no OpenGL ES 3.0");
}

Vec2 Display::sizeInPixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    return {width, height};
}

Vec2 Display::sizeInUnits() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window(), &width, &height);
    return {width, height};
}

}  // namespace vant

#ifdef __SANITIZE_ADDRESS__
// The leak check is for our own memory. Unloading a driver would orphan all that its globals hold and leave no name to
// tell it by, so under the sanitizer libraries stay loaded. The desktop's message bus has a leak of its own.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// The runtime follows each thread's dynamically loaded storage by watching __tls_get_addr, and for one block that the
// driver takes it records a range from near address 0 across the heap, on which the leak check crashes. Such blocks
// come from malloc, so the check still sees what they point to without being told of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/renderer/draw_counts.h"
#include "platform/renderer/image.h"
#include "platform/scene/ref.h"

namespace vant {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws with no display at all.
    bool offscreen = false;
};

/// The game's window, with its graphics device and the keyboard, mouse, gamepads and touch screen.
class Window : public Referent {
public:
    /// Throws std::runtime_error, with one line that says why, when there is no display or it cannot draw.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Plays and shows the world at its frame-rate target, until it or the player asks to quit.
    void play();
    /// Plays and shows that many frames at a fixed step, without waiting between them.
    void playFrames(int64_t count);
    /// The current world as the window would show it now.
    Image screenshot();

    /// Lets the current world use the graphics device, as for a photograph, without drawing each of its frames.
    void serveWorld();
    /// The current world as it would look now on a screen of device::screenSize, whatever the window's own size.
    Image drawOffscreen();
    /// Of the latest frame.
    DrawCounts drawCounts() const;

private:
    struct Parts;

    void showWorld();
    void playFrame(float seconds);
    void reportSize();
    void applyRequests();

    std::unique_ptr<Parts> parts_;
};

/// Where this user's programs keep their data, with `name` appended. Empty when the system has no such place.
std::optional<std::filesystem::path> userDataFolder(const std::string& name);

}  // namespace vant

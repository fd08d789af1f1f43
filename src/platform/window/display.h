#pragma once

#include <SDL.h>

#include "platform/window.h"

namespace vant {

/// The system's window and its OpenGL ES context, which is current for as long as this lives.
class Display {
public:
    explicit Display(const WindowOptions& options);

    SDL_Window* window() const { return window_.get(); }
    /// On a dense screen there are more pixels than the units in which the system counts.
    Vec2 sizeInPixels() const;
    Vec2 sizeInUnits() const;

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        ~VideoSystem() { SDL_Quit(); }
    };

    VideoSystem video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace vant

#pragma once

#include <memory>

#include "platform/renderer/camera.h"
#include "platform/renderer/draw_counts.h"
#include "platform/renderer/image.h"

namespace vant::rendering {

/// Draws the current world with OpenGL ES. The context that it was made in must stay current for as long as it lives.
class FramePainter : public Referent {
public:
    FramePainter();
    ~FramePainter();

    /// Draws all cameras and the overlay into the window, which is as large as device::screenSize.
    void drawFrame();
    /// Draws the same for the caller alone.
    Image captureFrame();
    /// What has been drawn into the window and not yet shown.
    Image readWindow();

    void drawIntoTarget(Camera& camera);
    Image readBack(const Texture& target);

    /// Of the latest frame.
    DrawCounts counts() const;

private:
    struct Parts;

    void drawFrame(Texture& screen);
    /// Gets the device ready for all that the scene may show, whichever of its cameras shows it.
    void prepareScene(Texture& screen);
    void drawScreenCameras(Texture& screen);
    /// Draws the cameras over each other into an image of that size, which reaches `destination` through their effects.
    void drawThroughEffects(std::span<const Ref<Camera>> cameras, glm::ivec2 size, Texture& destination,
                            bool toScreen = false);
    /// Has the interface paint itself into the overlay, once a frame.
    void paintOverlay();

    std::unique_ptr<Parts> parts_;
    uint32_t preparedScene_ = 0;
    bool overlayPainted_ = false;
};

}  // namespace vant::rendering

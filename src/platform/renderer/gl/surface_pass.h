#pragma once

#include "platform/renderer/gl/programs.h"

namespace vant::rendering {

/// Draws triangles with their materials.
class SurfacePass {
public:
    SurfacePass(Device& device, Programs& programs) : device_(device), programs_(programs) {}

    void drawCamera(const Camera& camera, const Texture& target, Camera::Clear clear);
    /// Draws a speck of each thing that the camera may ever show into a corner of the target, which gets the device to
    /// build all that drawing them takes. A first frame that has it in view would otherwise stall.
    void prepareCamera(const Camera& camera, const Texture& target);
    void drawOverlay(const FlatDrawing& drawing, const Texture& target);

private:
    /// Sends all the textures that the list may draw, so that no frame of play waits for one.
    void sendTextures(const DrawList& list);
    /// A scene is flushed now and then as it goes, an overlay only at the end.
    void draw(DrawList& list, Vec2 pixels, bool isScene);
    void draw(const DrawList& list, const DrawCall& call);

    Device& device_;
    Programs& programs_;
    Batches batches_;
};

}  // namespace vant::rendering

#pragma once

namespace vant {

/// What a frame took to draw.
struct DrawCounts {
    int calls = 0;
    int triangles = 0;
    /// Shader programs that had to be built first.
    int programsBuilt = 0;
    /// Textures that had to be sent to the device first.
    int texturesSent = 0;
};

}  // namespace vant

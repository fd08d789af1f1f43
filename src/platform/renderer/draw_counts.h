#pragma once

namespace vant {

/// What a frame took to draw.
struct DrawCounts {
    int calls = 0;
    int triangles = 0;
    /// Shader programs that had to be built first.
    int programsBuilt = 0;
};

}  // namespace vant

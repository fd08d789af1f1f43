#pragma once

#include <optional>

#include "platform/renderer/batches.h"
#include "platform/renderer/draw_counts.h"
#include "platform/renderer/gl/handle.h"

namespace vant::rendering {

/// The device's copies of textures and meshes, and the targets that it draws into.
class Device {
public:
    Device();

    DrawCounts counts;

    /// Resets the counts, and frees the copies of whatever no longer exists.
    void beginFrame();

    /// The target that stands for the window.
    Texture& window(Vec2 size);
    void drawInto(const Texture& target, bool withDepth);
    /// Also makes it the target that is drawn into.
    void clear(const Texture& target, std::optional<Color> color, bool depth);
    Image read(const Texture& target);

    /// No texture reads as white, and so does the target that is being drawn into.
    void bindTexture(int unit, const Texture* texture);
    void bindMesh(const Mesh& mesh);
    void uploadBatches(const Batches& batches);
    void bindBatches();

    void drawTriangles(Mesh::SubMesh run);
    /// One triangle over the whole target, for a shader that places its own corners.
    void drawCover();

private:
    struct TextureCopy {
        TextureHandle texture;
        FramebufferHandle framebuffer;
        RenderbufferHandle depth;
    };
    struct VertexCopy {
        VertexArrayHandle layout;
        BufferHandle buffer;
    };

    /// Leaves it bound to the active unit.
    TextureCopy& copyOf(const Texture& texture);
    /// Leaves its layout and its buffer bound.
    template <class Layout>
    void describeLayout(VertexCopy& copy);

    DerivedCache<TextureCopy> textures_;
    DerivedCache<VertexCopy> meshes_;
    VertexCopy batchVertices_;
    /// All triangles are drawn through this one buffer.
    BufferHandle indices_;
    size_t batchVertexRoom_ = 0;
    size_t indexRoom_ = 0;
    VertexArrayHandle noVertices_;
    Texture white_{Image(1, 1, colors::white), kPlainPicture};
    Texture window_{1, 1};
    const Texture* target_ = nullptr;
};

}  // namespace vant::rendering

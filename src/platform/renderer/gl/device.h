#pragma once

#include <optional>
#include <unordered_map>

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
    struct Copy {
        std::weak_ptr<const void> original;
        uint32_t revision = 0;
    };
    struct TextureCopy : Copy {
        TextureHandle texture;
        FramebufferHandle framebuffer;
        RenderbufferHandle depth;
    };
    struct MeshCopy : Copy {
        VertexArrayHandle layout;
        BufferHandle vertices;
        BufferHandle indices;
    };

    /// Leaves it bound to the active unit.
    TextureCopy& copyOf(const Texture& texture);
    template <class Layout>
    static void upload(MeshCopy& copy, const std::vector<Layout>& vertices, std::span<const uint32_t> indices,
                       GLenum usage);

    std::unordered_map<const void*, TextureCopy> textures_;
    std::unordered_map<const void*, MeshCopy> meshes_;
    MeshCopy batches_;
    VertexArrayHandle noVertices_;
    Texture white_{Image(1, 1, colors::white), kPlainPicture};
    Texture window_{1, 1};
    const Texture* target_ = nullptr;
};

}  // namespace vant::rendering

/*
 * Keeps OpenGL copies of textures and meshes, and draws into the window or into textures. Copies
 * are made or renewed when first used after a change, and those whose original is gone are let go
 * in beginFrame. A target is chosen with drawInto or clear, vertices with bindMesh or bindBatches,
 * and drawTriangles then uses whatever is bound. Kept meshes and batches share one index buffer,
 * which uploadBatches fills, so that has to happen before their triangles are drawn.
 */
#include "platform/renderer/gl/device.h"

#include <bit>
#include <cstring>

namespace vant::rendering {
namespace {

/// As the vertex shader numbers them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kLightMapUv, kColor, kLight };

template <class Layout>
void describe(Attribute attribute, int floats, size_t offset) {
    // Applies to the vertex array and the array buffer that are bound at the time, so both must be
    // bound first.
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Layout), reinterpret_cast<void*>(offset));
}

/// The buffer is allocated afresh only to grow, because a software driver clears all of it each time.
void refill(GLenum buffer, size_t& room, std::span<const std::byte> bytes) {
    // OpenGL treats mapping an empty range as an error.
    if (bytes.empty()) return;
    // Rounding up to a power of two leaves room to grow: 5000 bytes allocate 8192, and a later
    // 7000 fit without a new allocation.
    if (bytes.size() > room) glBufferData(buffer, room = std::bit_ceil(bytes.size()), nullptr, GL_STREAM_DRAW);
    void* mapped = glMapBufferRange(buffer, 0, bytes.size(), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!mapped) throw std::runtime_error("the graphics device is out of memory");
    std::memcpy(mapped, bytes.data(), bytes.size());
    glUnmapBuffer(buffer);
}

void setSampling(const TextureOptions& options) {
    const GLint wrap = options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint enlarging = options.smooth ? GL_LINEAR : GL_NEAREST;
    // Blending two mip-map levels would double the cost of every pixel when drawing in software.
    const GLint shrinking = options.mipMaps ? GL_LINEAR_MIPMAP_NEAREST : enlarging;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Without this limit, a chain of mip-maps that stops early would make the texture incomplete,
    // and it could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, options.smallestMipMap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
}

/// Each pixel the mean of the two by two that it stands for. Of an odd number, the last row or column is left out.
Image halved(const Image& image) {
    const int width = std::max(image.width() / 2, 1), height = std::max(image.height() / 2, 1);
    const int channels = image.bytesPerPixel();
    Image half(width, height, colors::clear, image.format());
    const std::span<const uint8_t> from = image.bytes();
    const std::span<uint8_t> to = half.bytes();
    // Clamped for images one pixel wide or high, where the second column or row does not exist and
    // the first counts twice.
    const auto at = [&](int x, int y) {
        return (size_t(std::min(y, image.height() - 1)) * image.width() + std::min(x, image.width() - 1)) * channels;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::array corners{at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                     at(2 * x + 1, 2 * y + 1)};
            for (int channel = 0; channel < channels; ++channel) {
                // Starting at 2 rounds to the nearest: 1, 2, 2, 2 add up to 9 with it, which gives
                // 2 and not 1. Four times 255 still gives 255.
                int sum = 2;
                for (size_t corner : corners) sum += from[corner + channel];
                to[(size_t(y) * width + x) * channels + channel] = uint8_t(sum / 4);
            }
        }
    }
    return half;
}

void uploadLevel(int level, int width, int height, bool alphaOnly, const uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, alphaOnly ? GL_R8 : GL_RGBA8, width, height, 0, alphaOnly ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}

/// Made here, because a software driver would draw each level in a pass of its own and wait for it.
void uploadMipMaps(const Image& image, int smallest) {
    const bool alphaOnly = image.format() == Image::Format::Alpha;
    Image level;
    // Goes on until the level before is a single pixel or `smallest` is reached. An image of 8 by
    // 2 gives 4 by 1, 2 by 1 and 1 by 1.
    for (int i = 1; i <= smallest && (image.width() >> (i - 1) > 1 || image.height() >> (i - 1) > 1); ++i) {
        level = halved(i == 1 ? image : level);
        uploadLevel(i, level.width(), level.height(), alphaOnly, level.bytes().data());
    }
}

void uploadPixels(const Texture& texture) {
    const Image& image = texture.image();
    const bool alphaOnly = image.format() == Image::Format::Alpha;
    // A target has its storage allocated without any pixels, as drawing fills it.
    uploadLevel(0, texture.width(), texture.height(), alphaOnly, texture.isTarget() ? nullptr : image.bytes().data());
    // An alpha image is stored in the red channel alone. Shaders read it as white with that alpha,
    // so they need no case of their own for it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alphaOnly ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);
    setSampling(texture.options());
    if (!texture.options().mipMaps) return;
    texture.isTarget() ? glGenerateMipmap(GL_TEXTURE_2D) : uploadMipMaps(image, texture.options().smallestMipMap);
}

}  // namespace

Device::Device() {
    // Rows are packed without padding. The default of 4 would skew one-byte images whose width is
    // not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

void Device::beginFrame() {
    counts = {};
    textures_.dropOrphans();
    meshes_.dropOrphans();
}

Texture& Device::window(Vec2 size) {
    // Assigned in place, so the address by which drawInto recognises the window stays the same.
    if (window_.size() != size) window_ = Texture(int(size.x), int(size.y));
    return window_;
}

Device::TextureCopy& Device::copyOf(const Texture& texture) {
    TextureCopy& copy = textures_.of(texture, [&](TextureCopy& stale) {
        // Uploading works on the bound texture. The bind after it is for copies that were already
        // up to date, so the texture is bound on the active unit either way.
        glBindTexture(GL_TEXTURE_2D, stale.texture.name());
        uploadPixels(texture);
        if (!texture.isTarget()) ++counts.texturesSent;
    });
    glBindTexture(GL_TEXTURE_2D, copy.texture.name());
    return copy;
}

void Device::drawInto(const Texture& target, bool withDepth) {
    // Remembered so that bindTexture can refuse to sample from what is being drawn into.
    target_ = &target;
    glViewport(0, 0, target.width(), target.height());
    if (&target == &window_) return glBindFramebuffer(GL_FRAMEBUFFER, 0);

    TextureCopy& copy = copyOf(target);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Asked before the framebuffer is bound, since only a new one needs its colour attached. The
    // fresh storage has undefined contents, hence the clearing to black.
    const bool isNew = !copy.framebuffer.exists();
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.name());
    if (isNew) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture.name(), 0);
        const Vec4 black = colors::black.rgba();
        glClearBufferfv(GL_COLOR, 0, &black.r);
    }
    // Made only once something needs depth, and then kept with the copy.
    if (withDepth && !copy.depth.exists()) {
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depth.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.depth.name());
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

void Device::clear(const Texture& target, std::optional<Color> color, bool depth) {
    drawInto(target, depth);
    if (color) glClearColor(color->r, color->g, color->b, 1);
    // glClear leaves depth alone while depth writing is off, as an earlier draw may have left it.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

Image Device::read(const Texture& target) {
    // The target remains the one being drawn into afterwards. Rows arrive from the bottom up, as
    // OpenGL stores them.
    drawInto(target, false);
    Image image(target.width(), target.height());
    const std::span<uint8_t> bytes = image.bytes();
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // Blending leaves opacities behind that mean nothing in a finished picture.
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return image;
}

void Device::bindTexture(int unit, const Texture* texture) {
    // Must come before copyOf, which binds on the active unit and may upload there. Null, an empty
    // texture and the current target are replaced by white_, because sampling what is being drawn
    // into is undefined.
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool readable = texture && texture != target_ && texture->width() > 0 && texture->height() > 0;
    copyOf(readable ? *texture : white_);
}

template <class Layout>
void Device::describeLayout(VertexCopy& copy) {
    // The vertex array comes first because it records the index buffer and the attributes bound
    // after it. The copy's own buffer stays bound, ready for the caller to fill.
    glBindVertexArray(copy.layout.name());
    glBindBuffer(GL_ARRAY_BUFFER, copy.buffer.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
    describe<Layout>(kPosition, 3, offsetof(Layout, position));
    describe<Layout>(kNormal, 3, offsetof(Layout, normal));
    describe<Layout>(kUv, 2, offsetof(Layout, uv));
    describe<Layout>(kLightMapUv, 2, offsetof(Layout, lightMapUv));
    describe<Layout>(kColor, 4, offsetof(Layout, color));
}

void Device::bindMesh(const Mesh& mesh) {
    // Sends the vertices alone. Indices are taken from the shared buffer, so a run for this mesh
    // counts from the start of that buffer.
    VertexCopy& copy = meshes_.of(mesh, [&](VertexCopy& stale) {
        describeLayout<Vertex>(stale);
        glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    });
    glBindVertexArray(copy.layout.name());
}

void Device::uploadBatches(const Batches& batches) {
    describeLayout<BatchVertex>(batchVertices_);
    describe<BatchVertex>(kLight, 3, offsetof(BatchVertex, light));
    // Growing a buffer keeps its name, so the layouts that refer to the shared indices remain
    // valid.
    refill(GL_ARRAY_BUFFER, batchVertexRoom_, std::as_bytes(std::span(batches.vertices)));
    refill(GL_ELEMENT_ARRAY_BUFFER, indexRoom_, std::as_bytes(std::span(batches.indices)));
}

void Device::bindBatches() { glBindVertexArray(batchVertices_.layout.name()); }

void Device::drawTriangles(Mesh::SubMesh run) {
    // OpenGL takes the start as an offset in bytes: a run that begins at index 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(run.firstIndex * sizeof(uint32_t)));
    ++counts.calls;
    counts.triangles += run.indexCount / 3;
}

void Device::drawCover() {
    // OpenGL's core profile draws nothing without a vertex array, even an empty one. The vertex
    // shader has to place the three corners by their number.
    glBindVertexArray(noVertices_.name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counts.calls;
    ++counts.triangles;
}

}  // namespace vant::rendering

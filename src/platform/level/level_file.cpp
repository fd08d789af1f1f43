/*
 * Turns levels and baked room lights into bytes and back. One Archive does both, so each record
 * names its fields once and the order of writing is the order of reading. Plain types are copied
 * as they lie in memory, and the rest is broken down by the pass overloads. Decoding checks a
 * signature before anything else, and a mismatch or damage gives an empty result instead of an
 * exception.
 */
#include <fstream>
#include <sstream>

#include "platform/level/level_data.h"
#include "platform/renderer/mesh.h"
#include "platform/renderer/texture.h"

namespace vant {
namespace {

/// Raised whenever the layout changes, so that an older file reads as missing.
constexpr uint32_t kLayout = 2;
// A Vertex of another size changes the number by itself, but a change to any other stored type
// needs kLayout raised. Layout 2 adds 0x200, which leaves the low byte for the size.
constexpr uint32_t kSignature = 0x564c0000 + (kLayout << 8) + sizeof(Vertex);

/// What is stored as it lies in memory.
template <class T, class... Listed>
constexpr bool kIsAmong = (std::is_same_v<T, Listed> || ...);
// A type listed here must hold no pointers, strings or vectors, since its raw bytes are what gets
// stored.
template <class T>
concept Plain =
    std::is_arithmetic_v<T> || kIsAmong<T, Vec2, Vec3, Quat, Pose, Bounds, Color, glm::ivec3, Vertex, Mesh::SubMesh,
                                        LevelSolid, Occluder::Panel, LightProbe, LightMapPlace>;

/// Writes values, or reads them back in the same order.
class Archive {
public:
    // Leaves any depth of nested passes at once; decode catches it.
    struct Damaged {};

    Archive() = default;
    Archive(std::istream& source, size_t size) : source_(&source), unread_(size), isReading_(true) {}

    std::string written;

    template <class... T>
    void operator()(T&... values) {
        (pass(values), ...);
    }

private:
    void raw(void* data, size_t count) {
        if (count == 0) return;
        if (!isReading_) {
            written.append(static_cast<const char*>(data), count);
            return;
        }
        // Compares with the bytes left before reading, so a short file ends in Damaged and not in
        // half-filled values.
        if (count > unread_ || !source_->read(static_cast<char*>(data), std::streamsize(count))) throw Damaged();
        unread_ -= count;
    }

    void pass(Plain auto& value) { raw(&value, sizeof value); }

    template <std::ranges::contiguous_range List>
    requires(!Plain<List>) void pass(List& list) {
        uint32_t count = uint32_t(list.size());
        pass(count);
        // An element takes at least one byte, so a count above the bytes left must be wrong. This
        // stops it before resize asks for the memory.
        if (isReading_ && count > unread_) throw Damaged();
        // Changes nothing when writing, as the count came from this very list.
        list.resize(count);
        if constexpr (Plain<typename List::value_type>) {
            raw(list.data(), count * sizeof list[0]);
        } else {
            for (auto& item : list) pass(item);
        }
    }

    void pass(MeshPtr& mesh) {
        if (isReading_) mesh = std::make_shared<Mesh>();
        // Bounds are reached through a getter and a setter, so a local copy travels; when writing,
        // the mesh gets its own value back.
        Bounds bounds = mesh->bounds();
        (*this)(mesh->vertices, mesh->indices, mesh->subMeshes, bounds);
        mesh->setBounds(bounds);
    }

    void pass(TexturePtr& texture, TextureOptions options = kPlainPicture) {
        Image image = isReading_ ? Image() : texture->image();
        uint32_t width = image.width(), height = image.height();
        (*this)(width, height);
        // Multiplied in 64 bits, because 65536 by 65536 would wrap to 0 in 32 and pass the test.
        // It must come before the image is allocated.
        if (isReading_ && uint64_t(width) * height > unread_) throw Damaged();
        if (isReading_) image = Image(int(width), int(height));
        raw(image.bytes().data(), image.bytes().size());
        if (isReading_) texture = makeTexture(std::move(image), options);
    }

    void pass(Marker& it) { (*this)(it.name, it.position, it.rotation, it.size); }
    void pass(LevelText& it) { (*this)(it.key, it.pose, it.box, it.color); }
    void pass(LevelChunk& it) { (*this)(it.mesh, it.materials); }
    void pass(LightProbeGrid& it) { (*this)(it.bounds, it.counts, it.probes); }
    void pass(RoomLight& it) { (*this)(it.map, it.probes); }
    void pass(LevelRoom& it) {
        (*this)(it.name, it.area, it.bounds, it.chunks, it.solids, it.occluders, it.texts, it.probes, it.lightMapPlace);
    }
    void pass(LevelData& it) {
        (*this)(it.name, it.lightings, it.rooms, it.markers, it.navigation, it.lightMapPages);
        // Passed by itself because the general call would make the texture with the default
        // options.
        pass(it.textureSheet, kTextureSheet);
    }

    std::istream* source_ = nullptr;
    size_t unread_ = 0;
    bool isReading_ = false;
};

// Takes a copy because the archive works on non-const references. Meshes and textures are still
// shared with the caller's value.
template <class T>
std::string encode(T value) {
    Archive archive;
    uint32_t signature = kSignature;
    archive(signature, value);
    return std::move(archive.written);
}

template <class T>
std::optional<T> decode(std::istream&& source, size_t size) try {
    Archive archive(source, size);
    uint32_t signature = 0;
    // Read on its own, so that bytes of another layout are turned away before any of them is taken
    // for a value.
    archive(signature);
    if (signature != kSignature) return {};
    T value;
    archive(value);
    return value;
} catch (const Archive::Damaged&) {
    return {};
}

template <class T>
std::optional<T> decode(std::string_view bytes) {
    return decode<T>(std::istringstream(std::string(bytes)), bytes.size());
}

}  // namespace

std::string encodeLevel(const LevelData& level) { return encode(level); }
std::optional<LevelData> decodeLevel(std::string_view bytes) { return decode<LevelData>(bytes); }
std::optional<LevelData> decodeLevelFile(const std::filesystem::path& path) {
    std::error_code failure;
    const size_t size = std::filesystem::file_size(path, failure);
    // With no readable size the archive starts with 0 bytes left, the signature fails to read, and
    // a missing file gives nothing.
    return decode<LevelData>(std::ifstream(path, std::ios::binary), failure ? 0 : size);
}
std::string encodeRoomLights(const std::vector<RoomLight>& lights) { return encode(lights); }
std::optional<std::vector<RoomLight>> decodeRoomLights(std::string_view bytes) {
    return decode<std::vector<RoomLight>>(bytes);
}

}  // namespace vant

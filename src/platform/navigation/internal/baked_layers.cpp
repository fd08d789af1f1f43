/*
 * Packs the baked layers into bytes as header, layers and an eight-byte checksum over both, and
 * reads them back in the same order. Values are copied as they lie in memory, so a changed struct
 * needs a new kFormatVersion.
 */
#include "platform/navigation/internal/baked_layers.h"

#include <cstring>

namespace vant {
namespace {

/// FNV-1a, seeded with the format's version. Detour trusts what it is given, so damage has to be caught here.
uint64_t checksumOf(std::span<const uint8_t> bytes) {
    constexpr uint64_t kFormatVersion = 1;
    uint64_t hash = 0xcbf29ce484222325 + kFormatVersion;
    for (const uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

template <class T>
void append(std::vector<uint8_t>& bytes, const T& value) {
    bytes.resize(bytes.size() + sizeof value);
    std::memcpy(bytes.data() + bytes.size() - sizeof value, &value, sizeof value);
}

// Moves the span past the value. The caller has to make sure that enough bytes are left.
template <class T>
T take(std::span<const uint8_t>& bytes) {
    T value;
    std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof value);
    bytes = bytes.subspan(sizeof value);
    return value;
}

}  // namespace

std::vector<uint8_t> BakedLayers::toBytes() const {
    std::vector<uint8_t> bytes;
    append(bytes, header);
    for (const GroundLayer& layer : layers) append(bytes, layer);
    append(bytes, checksumOf(bytes));
    return bytes;
}

std::optional<BakedLayers> BakedLayers::fromBytes(std::span<const uint8_t> bytes) {
    constexpr size_t kFrameSize = sizeof(Header) + sizeof(uint64_t);
    // What remains besides header and checksum must be whole layers, or none. The loop below
    // relies on that to end exactly at the last byte.
    if (bytes.size() < kFrameSize || (bytes.size() - kFrameSize) % sizeof(GroundLayer) != 0) return {};
    std::span<const uint8_t> tail = bytes.last(sizeof(uint64_t));
    bytes = bytes.first(bytes.size() - tail.size());
    if (take<uint64_t>(tail) != checksumOf(bytes)) return {};

    BakedLayers baked{take<Header>(bytes)};
    while (!bytes.empty()) baked.layers.push_back(take<GroundLayer>(bytes));
    return baked;
}

}  // namespace vant

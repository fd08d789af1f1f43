/*
 * Stores results as files named by a digest of their inputs and of the recipe that made them. On a
 * miss, get makes the result while it holds a lock on the folder, and stores it through writeWhole
 * before letting go.
 */
#include "levels/cache.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <fstream>
#include <memory>

#include "platform/storage.h"

namespace vant::levels {

void Digest::addBytes(const void* data, size_t count) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < count; ++i) state_ = (state_ ^ bytes[i]) * 0x100000001b3;
}

Cache::Cache(std::filesystem::path folder, Digest recipe) : folder_(std::move(folder)), recipe_(recipe) {
    std::filesystem::create_directories(folder_);
}

std::string Cache::get(Digest inputs, const std::function<std::string()>& make) const {
    const std::filesystem::path path = folder_ / fmt::format("{:016x}", inputs.add(recipe_.value()).value());
    if (std::optional<std::string> stored = readFile(path)) return *stored;

    // Baking takes every core, and another build may be at work on the very same thing.
    const std::unique_ptr<FILE, int (*)(FILE*)> lock(std::fopen((folder_ / "lock").c_str(), "w"), std::fclose);
    if (lock) flock(fileno(lock.get()), LOCK_EX);
    // Whoever held the lock before may have made this very result.
    if (std::optional<std::string> stored = readFile(path)) return *stored;
    std::string made = make();
    writeWhole(path, made);
    return made;
}

void writeWhole(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path unfinished = path.string() + ".part";
    std::ofstream file(unfinished, std::ios::binary);
    file << bytes;
    file.close();
    // Closing first writes out what is still buffered, so that a full disk shows here, before the
    // rename puts the file in place.
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", unfinished.string()));
    std::filesystem::rename(unfinished, path);
}

}  // namespace vant::levels

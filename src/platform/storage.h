#pragma once

// Files in the data folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vant {

/// Empty when the file is missing, unreadable or longer than `maxBytes`.
std::optional<std::string> readFile(const std::filesystem::path& path, size_t maxBytes = size_t(1) << 30);

namespace storage {

enum class Loaded { Read, Missing, Unreadable };

/// Hands a stored file's bytes to `parse`, which says whether they made sense. A file that cannot be read or parsed is
/// set aside under another name with a warning, so that no later write destroys it.
Loaded load(std::string_view name, const std::function<bool(const std::string& bytes)>& parse);

/// Replaces the file in one step. When that fails the old file stays, an error is logged and the result is false.
bool write(std::string_view name, std::string_view bytes);

}  // namespace storage
}  // namespace vant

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
/// While another copy of the program holds the data folder nothing is written, and the result is false too.
bool write(std::string_view name, std::string_view bytes);

/// Writes the file, and if that fails tries again before the next write of any file and when the program moves
/// between scenes, loses focus or quits, until it succeeds or newer bytes of the file replace these.
void keep(std::string_view name, std::string_view bytes);

/// Whether another copy of the program held the data folder when this one started, so that this one stores nothing.
bool isShared();

}  // namespace storage
}  // namespace vant

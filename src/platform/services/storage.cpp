#include "platform/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/log.h"
#include "platform/world.h"

namespace vant {
namespace {

namespace fs = std::filesystem;

/// Far more than anything that the game writes.
constexpr size_t kLargestStoredFile = size_t(16) << 20;

/// Files that could be neither read nor moved out of the way, and so must not be written.
struct ProtectedFiles : System {
    std::vector<fs::path> paths;
};

fs::path pathOf(std::string_view name) { return world().options.dataFolder / name; }

void setAside(const fs::path& path) {
    std::error_code failure;
    fs::path aside = path.string() + ".unreadable";
    for (int n = 2; fs::exists(aside, failure); ++n) aside = fmt::format("{}.unreadable{}", path.string(), n);
    fs::rename(path, aside, failure);
    if (!failure)
        return logWarning("{} cannot be read and was set aside as {}", path.string(), aside.filename().string());
    logWarning("{} can be neither read nor set aside: {}", path.string(), failure.message());
    world().system<ProtectedFiles>().paths.push_back(path);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(size_t(written));
    }
    return true;
}

bool writeAndSync(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    return ::close(file) == 0 && written;
}

/// A rename is on the disk only once its folder is.
void syncFolder(const fs::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path, size_t maxBytes) {
    std::error_code failure;
    const uintmax_t size = fs::file_size(path, failure);
    if (failure || size > maxBytes) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
    return bytes;
}

storage::Loaded storage::load(std::string_view name, const std::function<bool(const std::string&)>& parse) {
    const fs::path path = pathOf(name);
    std::error_code failure;
    if (!fs::exists(path, failure)) return Loaded::Missing;
    const std::optional<std::string> bytes = readFile(path, kLargestStoredFile);
    if (bytes && parse(*bytes)) return Loaded::Read;
    setAside(path);
    return Loaded::Unreadable;
}

bool storage::write(std::string_view name, std::string_view bytes) {
    const fs::path path = pathOf(name);
    if (std::ranges::count(world().system<ProtectedFiles>().paths, path)) {
        logError("{} was not written, to keep what it holds", path.string());
        return false;
    }
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const fs::path draft = path.string() + ".new";
    if (writeAndSync(draft, bytes) && ::rename(draft.c_str(), path.c_str()) == 0) {
        syncFolder(path.parent_path());
        return true;
    }
    logError("{} could not be written: {}", path.string(), std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

}  // namespace vant
